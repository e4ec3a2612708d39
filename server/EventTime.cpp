/*
 * Reads the time out of event ids and turns milliseconds into days. OccurredMillis relies on
 * UuidV7Millis, which relies on IsUuidV7, so a malformed id falls back to the arrival time.
 */
#include "server/EventTime.h"

#include <chrono>
#include <fmt/format.h>

namespace server {
namespace {

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

// The length is checked first, so the fixed positions 14 and 19 below exist.
bool IsUuidV7(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsLowerHex(text[i])) return false;
    }
    const char variant = text[19];
    return text[14] == '7' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

std::optional<std::int64_t> UuidV7Millis(std::string_view text) {
    if (!IsUuidV7(text)) return std::nullopt;
    // Digits 0 to 7 and 9 to 12 skip the dash and make 48 bits, which fit in int64:
    // "00000000-03e8" gives 1000.
    std::int64_t millis = 0;
    for (const char c : text.substr(0, 8) ) millis = millis * 16 + (c <= '9' ? c - '0' : c - 'a' + 10);
    for (const char c : text.substr(9, 4)) millis = millis * 16 + (c <= '9' ? c - '0' : c - 'a' + 10);
    return millis;
}

std::string UtcDay(std::int64_t unixMillis) {
    using namespace std::chrono;
    // floor rounds towards the past, so -1 ms belongs to 1969-12-31.
    const auto day = floor<days>(sys_time<milliseconds>(milliseconds(unixMillis)));
    const year_month_day date(day);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::int64_t OccurredMillis(const std::optional<std::string>& eventId, std::int64_t receivedMs, int retainDays) {
    if (!eventId) return receivedMs;
    const auto millis = UuidV7Millis(*eventId);
    if (!millis) return receivedMs;
    // Widened before multiplying, since 25 days in milliseconds already exceed a 32-bit int.
    const std::int64_t oldest = receivedMs - static_cast<std::int64_t>(retainDays) * 86'400'000;
    if (*millis > receivedMs + kFutureSlackMs || *millis < oldest) return receivedMs;
    return *millis;
}

std::int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace server
