#pragma once
// Every log line written while the record lives, kept for the automation driver's log
// expectations and, with --log FILE, written to that file as it comes ("[kind] text", one line
// each; the log has escaped control characters, a line break as "\n"). Lines may come from any
// thread.

#include "engine/Log.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class LogRecord {
public:
    struct Line {
        engine::LogKind kind;
        std::string text;
    };

    LogRecord();
    // Also writes to the file (replaced if it exists); an empty path writes none. A file that
    // cannot be opened is logged.
    explicit LogRecord(const std::filesystem::path& file);
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;

    std::vector<Line> lines() const;
    // The first line that contains the text.
    std::optional<Line> Find(std::string_view text) const;

private:
    void Add(engine::LogKind kind, std::string_view text);

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    std::ofstream file_;
    engine::Log::Subscription subscription_;
};

}  // namespace app
