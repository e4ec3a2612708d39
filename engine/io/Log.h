#pragma once
// The engine's log: one text line per message with its kind. Listeners (the remote log, the
// automation driver, tests) subscribe and are cut when their subscription object goes; one cut
// while a line is being delivered is not called for it. Any thread may write; the listeners run
// on the writing thread, in the order they subscribed. A listener that logs is heard, but a
// chain of listeners logging from listeners stops after a few levels.
//
// Every line is made safe to show before anyone sees it: control characters (and C1 controls,
// and bytes that are not UTF-8) are written as escapes ("\n", "\x1b", "\u009b"), so outside
// text in a message cannot forge lines or colour a terminal. A line written again right after
// itself is not repeated: the run of repeats is folded into one line "... repeated N times",
// written when another line comes, at Flush, or when a new listener subscribes (which hears the
// next line whole).
//
//   auto subscription = Log::Listen([](LogKind kind, std::string_view line) { ... });
//   LogError("Sound clip {} not found", name);    // fmt-style; "[error] ..." on standard error
//   subscription.Reset();                          // or let it go out of scope

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogKind { Message, Warning, Error, Assertion, Exception };

std::string_view LogKindName(LogKind kind);

class Log {
public:
    using Listener = std::function<void(LogKind, std::string_view)>;

    // Holding a subscription keeps its listener connected; dropping it disconnects.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept;
        Subscription& operator=(Subscription&&) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();
        void Reset();

    private:
        friend class Log;
        explicit Subscription(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    // `echo` false: a line the caller shows on the terminal itself (a report on standard
    // output) is not echoed to standard error again; listeners hear it all the same.
    static void Write(LogKind kind, std::string_view text, bool echo = true);
    // Writes the fold of a run of repeats still pending (at the end of a run).
    static void Flush();
    // The text with its control characters escaped, as every log line is written.
    static std::string Escape(std::string_view text);
    [[nodiscard]] static Subscription Listen(Listener listener);

    // Lines also go to standard error as "[kind] text" unless silenced (on by default; the
    // headless front end, benchmarks and tests may turn it off).
    static void SetEcho(bool echo);
};

inline void LogMessage(std::string_view text) { Log::Write(LogKind::Message, text); }
inline void LogWarning(std::string_view text) { Log::Write(LogKind::Warning, text); }
inline void LogError(std::string_view text) { Log::Write(LogKind::Error, text); }

template <typename... Args>
void LogMessage(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogKind::Message, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
