#pragma once
// The log lines written while the record lives, kept for the automation driver's log
// expectations and, with --log FILE, written to that file as they come ("[kind] text", one
// line each; the log has escaped control characters, a line break as "\n"). Lines may come
// from any thread.
//
// Memory holds only the newest lines (at most kKeptLines, kKeptBytes of text): an app that
// runs for days, or a server that makes it log a lot, must not grow without bound. The file
// has every line. It is opened close-on-exec, so the apps the launcher starts do not inherit it.

#include "engine/io/Log.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class LogRecord {
public:
    static constexpr std::size_t kKeptLines = 100000;
    static constexpr std::size_t kKeptBytes = std::size_t{16} << 20;

    struct Line {
        engine::LogKind kind;
        std::string text;
    };

    LogRecord();
    // Also writes to the file (replaced if it exists); an empty path writes none. A file that
    // cannot be opened is logged.
    explicit LogRecord(const std::filesystem::path& file);
    ~LogRecord();
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;

    // The lines kept, oldest first.
    std::vector<Line> lines() const;
    // The first kept line that contains the text.
    std::optional<Line> Find(std::string_view text) const;
    // Lines heard but no longer kept in memory (the oldest ones).
    std::size_t forgotten() const;

private:
    void Add(engine::LogKind kind, std::string_view text);

    mutable std::mutex mutex_;
    std::deque<Line> lines_;
    std::size_t bytes_ = 0;
    std::size_t forgotten_ = 0;
    int file_ = -1;
    engine::Log::Subscription subscription_;
};

}  // namespace app
