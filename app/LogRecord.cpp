#include "app/LogRecord.h"

namespace app {

LogRecord::LogRecord()
    : subscription_(engine::Log::Listen([this](engine::LogKind kind, std::string_view text) { Add(kind, text); })) {}

LogRecord::LogRecord(const std::filesystem::path& file) : LogRecord() {
    if (file.empty()) return;
    file_.open(file, std::ios::binary | std::ios::trunc);
    if (!file_) engine::LogError("Log file {} cannot be written", file.string());
}

void LogRecord::Add(engine::LogKind kind, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({kind, std::string(text)});
    if (!file_.is_open()) return;
    // The log has escaped every control character: the text is one line.
    file_ << '[' << engine::LogKindName(kind) << "] " << text << '\n';
    file_.flush();  // a crash must not lose the lines that led to it
}

std::vector<LogRecord::Line> LogRecord::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::optional<LogRecord::Line> LogRecord::Find(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return line;
    return std::nullopt;
}

}  // namespace app
