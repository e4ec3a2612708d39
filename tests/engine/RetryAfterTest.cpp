// A server's Retry-After, in seconds or as a date, ends a wait between now and a day from now.

#include "engine/net/RetryAfter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using engine::RetryAfterEnd;

TEST(RetryAfter, EveryValueEndsBetweenNowAndADayFromNow) {
    // A fixed now: 2027-01-01 12:00:00 UTC.
    const auto now = system_clock::from_time_t(1798804800);
    struct Case {
        std::string value;
        // Holds nullopt where the value cannot be read as a wait at all, which differs from a wait
        // of zero seconds.
        std::optional<seconds> wait;
    };
    // Waits are held to the range from 0 to 24 hours: 86401 seconds becomes 86400, and a date in
    // 1994 becomes 0. Digits too many for a 64-bit number still mean a long wait, not an
    // unreadable value.
    const std::vector<Case> cases{
        {"120", seconds(120)},
        {" 0 ", seconds(0)},
        {"86400", hours(24)},
        {"86401", hours(24)},
        {"9223372036854775807", hours(24)},
        {"99999999999999999999999999999999", hours(24)},
        {"Fri, 01 Jan 2027 13:00:00 GMT", hours(1)},
        {"Wed, 21 Oct 2037 07:28:00 GMT", hours(24)},
        {"Sun, 06 Nov 1994 08:49:37 GMT", seconds(0)},
        {"Fri, 31 Dec 9999 23:59:59 GMT", hours(24)},
        {"-5", std::nullopt},
        {"", std::nullopt},
        {"soon", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        // The current time is passed in, so the dates above give the same waits whenever the test
        // runs.
        const auto end = RetryAfterEnd(c.value, now);
        ASSERT_EQ(end.has_value(), c.wait.has_value()) << c.value;
        if (end) {
            EXPECT_EQ(duration_cast<seconds>(*end - now), *c.wait) << c.value;
        }
    }
}

}  // namespace
