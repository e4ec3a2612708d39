// The Retry-After header of a throttling server. Whatever it holds (a billion years in
// seconds, a date of 1816 or 2033), the wait it gives ends between now and a day from now and
// nothing overflows (UBSan watches the clock arithmetic).

#include "engine/net/RetryAfter.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = fuzz::Text(data, size);
    const auto now = std::chrono::system_clock::now();
    const auto end = engine::RetryAfterEnd(value, now);
    if (!end) return 0;
    FUZZ_CHECK(*end >= now);
    FUZZ_CHECK(*end <= now + engine::kLongestRetryAfter);
    return 0;
}
