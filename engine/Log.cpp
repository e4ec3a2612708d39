#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Held by shared_ptr, so the copy of the list made by Deliver keeps an entry alive even when it is
// disconnected during the delivery.
struct Entry {
    std::uint64_t id;
    Log::Listener listener;
    bool connected = true;  // cleared under the lock when its subscription goes
};

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> listeners;
    std::uint64_t nextId = 1;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so a line logged while other static objects are being constructed finds
    // a ready state.
    static LogState state;
    return state;
}

// A listener that logs must not recurse forever.
thread_local int depth = 0;

void Disconnect(std::uint64_t id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const std::shared_ptr<Entry>& e) {
        if (e->id != id) return false;
        // Clearing the flag as well as erasing matters: a delivery under way walks its own copy of
        // the list and sees only the flag.
        e->connected = false;
        return true;
    });
}

bool Connected(const Entry& entry) {
    std::lock_guard lock(State().mutex);
    return entry.connected;
}

}  // namespace

// The names are string literals and so end in a zero, which the "%s" in Deliver relies on.
std::string_view LogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Message: return "message";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
        case LogKind::Assertion: return "assertion";
        case LogKind::Exception: return "exception";
    }
    return "message";
}

void Log::Write(LogKind kind, std::string_view text) {
    auto& state = State();
    std::vector<std::shared_ptr<Entry>> listeners;
    {
        std::lock_guard lock(state.mutex);
        if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", LogKindName(kind).data(), int(text.size()), text.data());
        if (depth > 2) return;
        // A copy, so a listener may subscribe or unsubscribe while the others are called.
        listeners = state.listeners;
    }
    ++depth;
    // One cut by an earlier listener of this line is not called: its owner may be gone.
    for (const auto& entry : listeners)
        if (Connected(*entry)) entry->listener(kind, text);
    --depth;
}

Log::Subscription Log::Listen(Listener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Ids start at 1, which leaves 0 to mean a subscription that holds nothing.
    const auto id = state.nextId++;
    state.listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return Subscription(id);
}

void Log::SetEcho(bool echo) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

Log::Subscription::Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Log::Subscription& Log::Subscription::operator=(Subscription&& other) noexcept {
    // Without this test, assigning a subscription to itself would disconnect its own listener.
    if (this != &other) {
        Reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Log::Subscription::~Subscription() { Reset(); }

void Log::Subscription::Reset() {
    // The id is zeroed as it is used, so a second Reset, or the destructor after one, does
    // nothing.
    if (id_ != 0) Disconnect(std::exchange(id_, 0));
}

}  // namespace engine
