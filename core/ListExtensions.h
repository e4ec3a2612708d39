#pragma once
// In-place shuffle and uniform random pick for lists, with a generator of their own (seeded from
// the clock on first use; Seed() replays a run). ArrayExtensions has the same pick for arrays
// with another independent generator.
//
//   core::ListExtensions::Shuffle(options);                 // Fisher-Yates, n - 1 draws
//   auto letter = core::ListExtensions::GetRandomItem(options);

#include "engine/io/Log.h"
#include "engine/scene/Random.h"

#include <cstdint>
#include <ranges>
#include <utility>

namespace core {

class ListExtensions {
public:
    static void Seed(std::uint64_t seed) { rng().Seed(seed); }
    static engine::Random& rng();

    // Fisher-Yates from the end: k is drawn before n shrinks, so the last element may stay.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& list) {
        auto n = static_cast<int>(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        while (n > 1) {
            const int k = rng().Next(n);
            auto value = std::move(first[k]);
            n--;
            first[k] = std::move(first[n]);
            first[n] = std::move(value);
        }
    }

    // A uniformly chosen element; an empty list logs one line and gives a default value.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> GetRandomItem(const List& list) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0) {
            engine::LogError("ListExtensions.GetRandomItem: the list is empty");
            return {};
        }
        return std::ranges::begin(list)[rng().Next(count)];
    }
};

}  // namespace core
