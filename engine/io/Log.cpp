#include "engine/io/Log.h"

#include "engine/text/Utf8.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {
namespace {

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
    // The last line and how often it came again since it was written.
    LogKind lastKind = LogKind::Message;
    std::string lastText;
    bool lastEchoed = true;
    bool hasLast = false;
    long repeats = 0;
};

struct Line {
    LogKind kind;
    std::string text;
    bool echo;
};

LogState& State() {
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
        e->connected = false;
        return true;
    });
}

bool Connected(const Entry& entry) {
    std::lock_guard lock(State().mutex);
    return entry.connected;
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

namespace {

// The pending fold of the last line's repeats, if there are any; resets the count.
std::optional<Line> TakeFold(LogState& state) {
    if (state.repeats == 0) return std::nullopt;
    Line fold{state.lastKind, fmt::format("... repeated {} time{}", state.repeats, state.repeats == 1 ? "" : "s"), state.lastEchoed};
    state.repeats = 0;
    return fold;
}

void Deliver(LogState& state, const std::vector<Line>& lines) {
    std::vector<std::shared_ptr<Entry>> listeners;
    {
        std::lock_guard lock(state.mutex);
        for (const auto& line : lines)
            if (state.echo && line.echo)
                std::fprintf(stderr, "[%s] %.*s\n", LogKindName(line.kind).data(), int(line.text.size()), line.text.data());
        if (depth > 2) return;
        // A copy, so a listener may subscribe or unsubscribe while the others are called.
        listeners = state.listeners;
    }
    ++depth;
    // One cut by an earlier listener of this line is not called: its owner may be gone.
    for (const auto& line : lines)
        for (const auto& entry : listeners)
            if (Connected(*entry)) entry->listener(line.kind, line.text);
    --depth;
}

// The length of the well-formed UTF-8 sequence at text[i] when it is no control, or 0 when it
// must be escaped.
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
    char32_t codePoint = 0;
    const auto length = Utf8SequenceAt(text, i, codePoint);
    if (length == 0 || (codePoint >= 0x80 && codePoint <= 0x9F)) return 0;  // C1 controls U+0080..U+009F
    return length;
}

}  // namespace

std::string Log::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            escaped += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            escaped += "\\n", ++i;
        } else if (c == '\t') {
            escaped += "\\t", ++i;
        } else if (c == '\r') {
            escaped += "\\r", ++i;
        } else if (c < 0x80) {
            escaped += fmt::format("\\x{:02x}", c), ++i;
        } else if (const auto length = PrintableSequence(text, i); length > 0) {
            escaped.append(text.substr(i, length));
            i += length;
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            escaped += fmt::format("\\x{:02x}", c), ++i;
        }
    }
    return escaped;
}

void Log::Write(LogKind kind, std::string_view raw, bool echo) {
    auto& state = State();
    auto text = Escape(raw);
    std::vector<Line> lines;
    {
        std::lock_guard lock(state.mutex);
        if (state.hasLast && state.lastKind == kind && state.lastText == text) {
            ++state.repeats;
            return;
        }
        if (auto fold = TakeFold(state)) lines.push_back(std::move(*fold));
        state.hasLast = true;
        state.lastKind = kind;
        state.lastText = text;
        state.lastEchoed = echo;
    }
    lines.push_back({kind, std::move(text), echo});
    Deliver(state, lines);
}

void Log::Flush() {
    auto& state = State();
    std::optional<Line> fold;
    {
        std::lock_guard lock(state.mutex);
        fold = TakeFold(state);
        state.hasLast = false;
    }
    if (fold) Deliver(state, {*fold});
}

Log::Subscription Log::Listen(Listener listener) {
    // A new listener never heard the last line, so the next one must reach it whole rather than
    // as a repeat: the pending fold goes to those who did hear it, and the run starts afresh.
    Flush();
    auto& state = State();
    std::lock_guard lock(state.mutex);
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
