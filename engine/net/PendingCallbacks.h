#pragma once
// The bookkeeping shared by the engine's background services (web requests, host probes):
// callbacks waiting for results by ticket, cut when their owner goes, and the awaiter through
// which a routine waits for one result like for a time.

#include "engine/io/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Identifies a started request or probe, to cancel it.
struct WebTicket {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

template <typename Result>
class PendingCallbacks {
public:
    using Callback = std::function<void(const Result&)>;

    // Tickets first, first + step, ...: services with two lists keep their tickets apart.
    explicit PendingCallbacks(std::uint64_t first = 1, std::uint64_t step = 1) : nextId_(first), step_(step) {}

    WebTicket Add(Callback done, Object* owner, std::string what) {
        const std::uint64_t id = nextId_;
        nextId_ += step_;
        entries_.push_back(Entry{id, std::move(done), Ref<Object>(owner), owner != nullptr, std::move(what)});
        return WebTicket{id};
    }
    // False when no callback waits for that ticket (it ran, or was cancelled).
    bool Remove(WebTicket ticket) {
        const auto found = Find(ticket.value);
        if (found == entries_.end()) return false;
        entries_.erase(found);
        return true;
    }
    // Runs the ticket's callback, unless its owner has gone (one line). The entry leaves the
    // list first, so the callback may start or cancel others.
    void Complete(std::uint64_t id, const Result& result) {
        const auto found = Find(id);
        if (found == entries_.end()) return;
        Entry entry = std::move(*found);
        entries_.erase(found);
        if (entry.owned && !entry.owner) {
            LogWarning("The answer from {} came after its receiver was gone; dropped", entry.what);
            return;
        }
        if (entry.done) entry.done(result);
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::uint64_t id = 0;
        Callback done;
        Ref<Object> owner;
        bool owned = false;
        std::string what;
    };
    auto Find(std::uint64_t id) {
        return std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_;
    std::uint64_t step_;
};

// Base of the awaiters of background results: a routine waits until the callback it handed
// out has run, then resumes with the result (in the routine pass of that frame).
template <typename Result>
class CallbackAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    Result await_resume() { return std::move(slot_->result); }

protected:
    struct Slot {
        bool done = false;
        Result result;
    };

    std::function<void(const Result&)> Filler() const {
        return [slot = slot_](const Result& result) {
            slot->result = result;
            slot->done = true;
        };
    }
    void Wait(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Condition);
        h.promise().condition = slot_.get();
        h.promise().test = [](const void* s) { return static_cast<const Slot*>(s)->done; };
    }
    bool done() const { return slot_->done; }

private:
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace engine
