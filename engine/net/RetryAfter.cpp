/*
 * Turns a header value into a point in time: digits alone count seconds from now, other text goes
 * to libcurl's date parser, and blank or unreadable text gives none.
 */
#include "engine/net/RetryAfter.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>

namespace engine {

std::optional<std::chrono::system_clock::time_point> RetryAfterEnd(std::string_view value,
                                                                   std::chrono::system_clock::time_point now) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (value.empty()) return std::nullopt;
    const auto longest = std::chrono::duration_cast<std::chrono::seconds>(kLongestRetryAfter).count();
    if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Digits past what a day holds are a day, however many there are.
        long long seconds = 0;
        for (const char c : value) {
            seconds = seconds * 10 + (c - '0');
            // Tested at each digit, so the product cannot overflow: 90000 passes 86400 at its
            // fifth digit.
            if (seconds > longest) return now + kLongestRetryAfter;
        }
        return now + std::chrono::seconds(seconds);
    }
    const std::string text(value);
    const time_t when = curl_getdate(text.c_str(), nullptr);
    if (when < 0) return std::nullopt;
    // Clamped as whole seconds first, since a far date could overflow the clock's finer ticks.
    const auto end = std::chrono::system_clock::from_time_t(std::clamp<time_t>(
        when, std::chrono::system_clock::to_time_t(now), std::chrono::system_clock::to_time_t(now) + longest));
    // Whole seconds can fall just before now: at 100.7 a past date clamps to 100, and now wins.
    return std::max(end, now);
}

}  // namespace engine
