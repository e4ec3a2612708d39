#pragma once
// The nodes of a cache's std::map kept for reuse: entries that go are extracted (their values
// reset, so textures are freed at once) and a new entry takes a kept node instead of a new
// allocation. A cache that keeps making and dropping entries (a timer's label, a picture that
// pulses in size) then allocates nothing once it is warm.

#include <cstddef>
#include <iterator>
#include <vector>

namespace app::desktop {

template <typename Map>
class SpareNodes {
public:
    explicit SpareNodes(std::size_t most) : most_(most) { nodes_.reserve(most); }

    // Removes the entries for which gone(value) holds.
    template <typename Gone>
    void Evict(Map& map, Gone gone) {
        for (auto it = map.begin(); it != map.end();) {
            const auto next = std::next(it);
            if (gone(it->second)) {
                auto node = map.extract(it);
                node.mapped() = {};
                if (nodes_.size() < most_) nodes_.push_back(std::move(node));
            }
            it = next;
        }
    }

    // Adds an entry: setKey(key&) fills the key (of a kept node, or of a new default one).
    template <typename SetKey>
    typename Map::iterator Insert(Map& map, SetKey setKey, typename Map::mapped_type value) {
        if (nodes_.empty()) {
            typename Map::key_type key{};
            setKey(key);
            return map.emplace(std::move(key), std::move(value)).first;
        }
        auto node = std::move(nodes_.back());
        nodes_.pop_back();
        setKey(node.key());
        node.mapped() = std::move(value);
        return map.insert(std::move(node)).position;
    }

private:
    std::size_t most_;
    std::vector<typename Map::node_type> nodes_;
};

}  // namespace app::desktop
