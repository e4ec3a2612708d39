#pragma once
// The Retry-After header of a server that asks to be left alone (429, 503): delta seconds or an
// HTTP date. Whatever the server writes, the wait it asks for lies between now and
// kLongestRetryAfter: a value of a billion years, or a date before now, must neither overflow
// the clock nor shut the service out for good.

#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr std::chrono::hours kLongestRetryAfter{24};

// When the wait ends, or none when the value is neither seconds nor a date.
std::optional<std::chrono::system_clock::time_point> RetryAfterEnd(std::string_view value,
                                                                   std::chrono::system_clock::time_point now);

}  // namespace engine
