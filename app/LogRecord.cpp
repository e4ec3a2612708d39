/*
 * Keeps a bounded history of log lines and can copy them to a file. The constructor subscribes
 * Add, which stores a line, drops the oldest past the limits, then writes to the descriptor. Add
 * and the readers share one mutex, and the readers return copies.
 */
#include "app/LogRecord.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace app {

LogRecord::LogRecord()
    : subscription_(engine::Log::Listen([this](engine::LogKind kind, std::string_view text) { Add(kind, text); })) {}

LogRecord::LogRecord(const std::filesystem::path& file) : LogRecord() {
    if (file.empty()) return;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Logged before the lock is taken, because Add locks the same non-recursive mutex.
        engine::LogError("Log file {} cannot be written", file.string());
        return;
    }
    std::lock_guard lock(mutex_);
    file_ = fd;
}

LogRecord::~LogRecord() {
    // Ends the subscription before the close, since Add writes to this descriptor.
    subscription_.Reset();
    if (file_ >= 0) ::close(file_);
}

void LogRecord::Add(engine::LogKind kind, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({kind, std::string(text)});
    bytes_ += text.size();
    // The newest line stays even if it alone exceeds the byte limit: a 20 MiB line leaves one
    // line, not none.
    while (lines_.size() > kKeptLines || (bytes_ > kKeptBytes && lines_.size() > 1)) {
        bytes_ -= lines_.front().text.size();
        lines_.pop_front();
        ++forgotten_;
    }
    if (file_ < 0) return;
    // The log has escaped every control character: the text is one line. Written at once, so
    // a crash does not lose the lines that led to it.
    std::string line;
    line.reserve(text.size() + 16);
    line.append("[").append(engine::LogKindName(kind)).append("] ").append(text).append("\n");
    // A write may take only part of the line, so the loop sends the rest; an interrupted call is
    // repeated.
    for (std::string_view rest = line; !rest.empty();) {
        const auto written = ::write(file_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::vector<LogRecord::Line> LogRecord::lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

std::optional<LogRecord::Line> LogRecord::Find(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return line;
    return std::nullopt;
}

std::size_t LogRecord::forgotten() const {
    std::lock_guard lock(mutex_);
    return forgotten_;
}

}  // namespace app
