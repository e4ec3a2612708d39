// Stored files are replaced whole or not at all.

#include "engine/AtomicFile.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using engine::ReadFile;
using engine::WriteFileAtomically;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

TEST(AtomicFile, AWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const auto file = dir / "deep/folder/Letterloopconfig.xml";
    ASSERT_TRUE(WriteFileAtomically(file, "first"));
    ASSERT_TRUE(WriteFileAtomically(file, std::string("second\0with a zero", 18)));
    EXPECT_EQ(ReadFile(file), std::string("second\0with a zero", 18));
    EXPECT_FALSE(std::filesystem::exists(dir / "deep/folder/Letterloopconfig.xml.tmp"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "deep/folder"), {}), 1);

    const std::string big(1 << 20, 'x');
    ASSERT_TRUE(WriteFileAtomically(file, big));
    EXPECT_EQ(ReadFile(file), big);
}

// Each case makes the write fail in its own way; the old file must come through untouched.
TEST(AtomicFile, AFailedWriteLogsOneLineAndLeavesTheOldFile) {
    struct Case {
        const char* label;
        bool needsPermissions;  // root ignores them
        void (*block)(const std::filesystem::path& folder);
    };
    const Case cases[] = {
        {"read-only folder", true,
         [](const std::filesystem::path& folder) {
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         }},
        {"temporary name taken by a folder", false,
         [](const std::filesystem::path& folder) { std::filesystem::create_directory(folder / "prefs.json.tmp"); }},
    };
    for (const auto& c : cases) {
        if (c.needsPermissions && ::geteuid() == 0) continue;
        TempDir dir;
        const auto folder = dir / "data";
        const auto file = folder / "prefs.json";
        ASSERT_TRUE(WriteFileAtomically(file, "old contents"));
        c.block(folder);
        LogCapture log;
        EXPECT_FALSE(WriteFileAtomically(file, "new contents")) << c.label;
        EXPECT_EQ(log.lines.size(), 1u) << c.label;
        EXPECT_EQ(log.Count("Could not write " + file.string()), 1u) << c.label;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        EXPECT_EQ(ReadFile(file), "old contents") << c.label;
    }
}

TEST(AtomicFile, AFolderThatCannotBeMadeFailsWithALine) {
    TempDir dir;
    std::ofstream(dir / "plain") << "a file, not a folder";
    LogCapture log;
    EXPECT_FALSE(WriteFileAtomically(dir / "plain/prefs.json", "x"));
    EXPECT_EQ(log.Count("cannot create its folder"), 1u);
    EXPECT_EQ(ReadFile(dir / "plain"), "a file, not a folder");
}

TEST(AtomicFile, ARenameThatFailsTakesItsTemporaryFileAway) {
    TempDir dir;
    const auto target = dir / "progress.xml";
    std::filesystem::create_directories(target / "inside");  // a folder where the file should go
    LogCapture log;
    EXPECT_FALSE(WriteFileAtomically(target, "x"));
    EXPECT_EQ(log.Count("rename failed"), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "progress.xml.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
}

TEST(AtomicFile, ReadingAMissingFileIsSilentAndAnUnreadableOneIsLogged) {
    TempDir dir;
    LogCapture log;
    EXPECT_EQ(ReadFile(dir / "first-start.json"), std::nullopt);
    EXPECT_TRUE(log.lines.empty()) << "a first start has no files";
    EXPECT_EQ(ReadFile(dir.path()), std::nullopt);
    EXPECT_EQ(log.Count("Could not read"), 1u);
}

}  // namespace
