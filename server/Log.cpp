/*
 * Formats one message with the time it was logged and writes it to standard error as a whole.
 */
#include "server/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace server {

void WriteLogLine(std::string_view level, std::string_view text) {
    static std::mutex mutex;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard lock(mutex);
    // The explicit lengths matter because a string_view need not end in a zero byte; the flush
    // happens while the lock is still held.
    std::fprintf(stderr, "%s %.*s: %.*s\n", stamp, static_cast<int>(level.size()), level.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

}  // namespace server
