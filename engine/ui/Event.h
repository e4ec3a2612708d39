#pragma once
// A typed listener list, the way controls report what happened (a click, a new selection, an
// edited text). Two kinds of listener:
//   persistent  wired by a layout; they run first, in the order added, and stay for the
//               control's life
//   runtime     added by components while the app runs; they run after the persistent ones,
//               in the order added, and RemoveAllListeners drops only these
// A listener may name an owner object: once the owner is destroyed the listener is cut, so it
// never calls into a dead object. Listeners may add or remove listeners (of this list too)
// while it is invoked: an invocation runs the listeners present when it began, a listener
// added meanwhile runs from the next invocation on.

#include "engine/scene/Ref.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddPersistentListener(Listener listener, Object* owner = nullptr) {
        return Add(persistent_, std::move(listener), owner);
    }
    ListenerId AddListener(Listener listener, Object* owner = nullptr) {
        return Add(runtime_, std::move(listener), owner);
    }
    void RemoveListener(ListenerId id) {
        for (auto* list : {&persistent_, &runtime_})
            for (auto& entry : *list)
                if (entry->id == id.value) Remove(*entry);
        Compact();
    }
    // Drops every runtime listener; the persistent ones stay.
    void RemoveAllListeners() {
        for (auto& entry : runtime_) Remove(*entry);
        Compact();
    }

    std::size_t persistentCount() const { return Count(persistent_); }
    std::size_t runtimeCount() const { return Count(runtime_); }

    void Invoke(Args... args) {
        const std::uint64_t invocation = ++invocations_;
        const std::size_t persistent = persistent_.size(), runtime = runtime_.size();
        ++depth_;
        // Index loops over stable entries: a listener may grow the lists while we walk.
        for (std::size_t i = 0; i < persistent; ++i) Call(*persistent_[i], invocation, args...);
        for (std::size_t i = 0; i < runtime; ++i) Call(*runtime_[i], invocation, args...);
        --depth_;
        Compact();
    }

private:
    struct Entry {
        Listener listener;
        Ref<Object> owner;
        bool hasOwner = false;
        std::uint64_t id = 0;
        // Removed entries still serve the invocations that began before their removal.
        bool removed = false;
        std::uint64_t removedAfter = 0;
    };
    using List = std::vector<std::unique_ptr<Entry>>;

    ListenerId Add(List& list, Listener listener, Object* owner) {
        auto entry = std::make_unique<Entry>();
        entry->listener = std::move(listener);
        entry->owner = owner;
        entry->hasOwner = owner != nullptr;
        entry->id = ++nextId_;
        list.push_back(std::move(entry));
        return ListenerId{nextId_};
    }
    void Remove(Entry& entry) {
        if (entry.removed) return;
        entry.removed = true;
        entry.removedAfter = invocations_;
    }
    void Call(Entry& entry, std::uint64_t invocation, Args&... args) {
        if (entry.removed && invocation > entry.removedAfter) return;
        if (entry.hasOwner && !entry.owner) return;
        if (entry.listener) entry.listener(args...);
    }
    static bool Gone(const std::unique_ptr<Entry>& entry) {
        return entry->removed || (entry->hasOwner && !entry->owner);
    }
    static std::size_t Count(const List& list) {
        return std::size_t(std::count_if(list.begin(), list.end(), [](const auto& e) { return !Gone(e); }));
    }
    // Entries are freed only when no invocation is running, as one of them may be executing.
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(persistent_, Gone);
        std::erase_if(runtime_, Gone);
    }

    List persistent_;
    List runtime_;
    std::uint64_t nextId_ = 0;
    std::uint64_t invocations_ = 0;
    int depth_ = 0;
};

}  // namespace engine
