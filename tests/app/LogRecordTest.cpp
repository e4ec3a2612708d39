// The log record of a run: a bounded tail in memory, every line in the --log file, and a file
// descriptor that the apps the launcher starts do not inherit.

#include "app/LogRecord.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(LogRecord, MemoryKeepsABoundedTailAndTheFileEveryLine) {
    engine::Log::SetEcho(false);
    testing_support::TempDir dir;
    const auto file = dir / "run.log";
    std::size_t written = 0;
    {
        app::LogRecord record(file);
        // Lines of 64 KiB: the bytes bound, not the line count, cuts the tail.
        const std::string wide(64 << 10, 'w');
        const std::size_t count = app::LogRecord::kKeptBytes / wide.size() + 50;
        for (std::size_t i = 0; i < count; ++i) engine::LogMessage("{} {}", i, wide);
        written = count;
        const auto lines = record.lines();
        std::size_t bytes = 0;
        for (const auto& line : lines) bytes += line.text.size();
        EXPECT_LE(bytes, app::LogRecord::kKeptBytes);
        EXPECT_EQ(record.forgotten() + lines.size(), count);
        EXPECT_GT(record.forgotten(), 0u);
        EXPECT_TRUE(lines.back().text.starts_with(std::to_string(count - 1) + " "));
        EXPECT_EQ(lines.front().text.substr(0, lines.front().text.find(' ')), std::to_string(record.forgotten()));
        // Short lines: the count bounds them.
        for (std::size_t i = 0; i < app::LogRecord::kKeptLines + 10; ++i) engine::LogMessage("short {}", i);
        written += app::LogRecord::kKeptLines + 10;
        EXPECT_EQ(record.lines().size(), app::LogRecord::kKeptLines);
        EXPECT_EQ(record.lines().front().text, "short 10");
        EXPECT_FALSE(record.Find("www"));
    }
    std::ifstream in(file);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, written);
    engine::Log::SetEcho(true);
}

TEST(LogRecord, TheLogFileIsClosedOnExec) {
    testing_support::TempDir dir;
    const auto file = dir / "run.log";
    app::LogRecord record(file);
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) != file) continue;
        found = true;
        const int fd = std::stoi(entry.path().filename().string());
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd;
    }
    EXPECT_TRUE(found);
}

}  // namespace
