#pragma once
// When an event happened: the app's event ids are UUIDv7, whose first 48 bits are the Unix time
// in milliseconds at which the app made the event. Days are UTC dates.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// A UUIDv7 in its text form: 36 characters, lower-case hexadecimal digits with dashes at 8, 13,
// 18 and 23, version digit 7, variant 8, 9, a or b.
bool IsUuidV7(std::string_view text);

// The time in milliseconds carried by a UUIDv7 (nullopt when the text is not one).
std::optional<std::int64_t> UuidV7Millis(std::string_view text);

// "YYYY-MM-DD" of the UTC day that holds the millisecond.
std::string UtcDay(std::int64_t unixMillis);

// A future event time is trusted up to this far ahead (clocks of devices drift).
inline constexpr std::int64_t kFutureSlackMs = 5 * 60 * 1000;

// The time an event is counted at: the event id's time when it is neither more than the slack in
// the future nor older than the retention window, else the time the post arrived.
std::int64_t OccurredMillis(const std::optional<std::string>& eventId, std::int64_t receivedMs, int retainDays);

std::int64_t NowMillis();

}  // namespace server
