#pragma once
// Posts per source: a bucket per source address that fills at `perSecond` up to `burst`.
// Addresses live only in memory, only as long as their bucket is not full, and are never stored.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
public:
    // perSecond 0: no limit.
    RateLimiter(double perSecond, double burst);

    // 0 when the request may go; otherwise the whole seconds to wait (for Retry-After).
    int SecondsToWait(const std::string& source);

private:
    using Clock = std::chrono::steady_clock;
    struct Bucket {
        double tokens;
        Clock::time_point filled;
    };
    void ForgetFullBuckets(Clock::time_point now);

    const double perSecond_;
    const double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server
