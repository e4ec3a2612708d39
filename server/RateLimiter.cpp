/*
 * Keeps a token bucket per source, refilled from the time passed whenever it is looked at, not by
 * a timer; mutex_ guards the map.
 */
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace server {

// A bucket capped below 1 could never hold the whole token a post costs.
RateLimiter::RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(std::max(burst, 1.0)) {}

int RateLimiter::SecondsToWait(const std::string& source) {
    if (perSecond_ <= 0) return 0;
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    if (buckets_.size() > 10000) ForgetFullBuckets(now);
    auto [found, added] = buckets_.try_emplace(source, Bucket{burst_, now});
    auto& bucket = found->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.filled).count();
    bucket.tokens = std::min(burst_, bucket.tokens + elapsed * perSecond_);
    bucket.filled = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    // With 0.25 tokens at 0.5 a second, 0.75 / 0.5 = 1.5 is rounded up to 2.
    return std::max(1, static_cast<int>(std::ceil((1 - bucket.tokens) / perSecond_)));
}

// A full bucket equals a new one, so dropping it changes no answer. The caller holds mutex_.
void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.filled).count();
        return entry.second.tokens + elapsed * perSecond_ >= burst_;
    });
}

}  // namespace server
