#pragma once
// What the service stores: one record per accepted post. No IP address and no user agent are
// ever part of a record.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace server {

// How a statistics event counts on the parents' page.
enum class EventKind : int {
    Answer = 0,        // a task's right or wrong answer ("Finished", "success" / "failure")
    GameLaunched = 1,  // the start of an app run
    TotalTime = 2,     // seconds played since the start of the app run
};

struct StatisticsEvent {
    std::string deviceId;  // 40 lower-case hexadecimal characters
    std::string game;      // "math" or "letters"
    std::string language;  // as posted (setLng)
    std::string task;
    std::string action;
    std::string label;
    std::int64_t dateValue = 0;
    std::int64_t measure = 0;
    std::int64_t level = 0;
    std::optional<std::string> eventId;  // the app's UUIDv7; a repeat of it is dropped
    EventKind kind = EventKind::Answer;
    std::int64_t receivedMs = 0;  // Unix time in milliseconds
    std::int64_t occurredMs = 0;  // when it happened (the event id's time, or receivedMs)
    std::string day;              // UTC date of occurredMs, YYYY-MM-DD
};

struct LogLine {
    std::string text;
    std::int64_t receivedMs = 0;
};

// An analytics event or an app event, kept as the JSON object the app sent.
struct ClientEvent {
    std::string source;  // "analytics" or "appevents"
    std::string name;
    std::string json;
    std::int64_t receivedMs = 0;
};

struct SignUp {
    std::string email;
    std::string account;
    std::string list;
    std::string group;
    std::int64_t receivedMs = 0;
};

using Record = std::variant<StatisticsEvent, LogLine, ClientEvent, SignUp>;

}  // namespace server
