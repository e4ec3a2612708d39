#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct Entry {
    std::uint64_t id;
    Log::Listener listener;
};

struct LogState {
    std::vector<Entry> listeners;
    std::uint64_t nextId = 1;
    bool echo = true;
    int depth = 0;  // a listener that logs must not recurse forever
};

LogState& State() {
    static LogState state;
    return state;
}

void Disconnect(std::uint64_t id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
}

}  // namespace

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
    if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", LogKindName(kind).data(), int(text.size()), text.data());
    if (state.depth > 2) return;
    ++state.depth;
    // Copy so a listener may subscribe or unsubscribe while we call them.
    const auto listeners = state.listeners;
    for (const auto& entry : listeners) entry.listener(kind, text);
    --state.depth;
}

Log::Subscription Log::Listen(Listener listener) {
    auto& state = State();
    const auto id = state.nextId++;
    state.listeners.push_back({id, std::move(listener)});
    return Subscription(id);
}

void Log::SetEcho(bool echo) { State().echo = echo; }

Log::Subscription::Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Log::Subscription& Log::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Log::Subscription::~Subscription() { Reset(); }

void Log::Subscription::Reset() {
    if (id_ != 0) Disconnect(std::exchange(id_, 0));
}

}  // namespace engine
