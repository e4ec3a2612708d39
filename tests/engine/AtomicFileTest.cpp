// Stored files are replaced whole or not at all.

#include "engine/io/AtomicFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using engine::ReadFile;
using engine::WriteFileAtomically;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

TEST(AtomicFile, AWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    // Neither folder exists yet, so the first write has to create both levels.
    const auto file = dir / "deep/folder/Letterloopconfig.xml";
    ASSERT_TRUE(WriteFileAtomically(file, "first"));
    // The length is given because building a string from a bare literal stops at the zero byte: 6
    // letters, the zero and 11 more characters make 18.
    ASSERT_TRUE(WriteFileAtomically(file, std::string("second\0with a zero", 18)));
    EXPECT_EQ(ReadFile(file), std::string("second\0with a zero", 18));
    EXPECT_FALSE(std::filesystem::exists(dir / "deep/folder/Letterloopconfig.xml.tmp"));
    // Counting the entries also catches a leftover temporary file under some other name than the
    // one checked above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "deep/folder"), {}), 1);

    // 1 << 20 is 1,048,576 bytes, large enough that a write handled in pieces must still arrive
    // complete.
    const std::string big(1 << 20, 'x');
    ASSERT_TRUE(WriteFileAtomically(file, big));
    EXPECT_EQ(ReadFile(file), big);
}

// Each case makes the write fail in its own way; the old file must come through untouched.
TEST(AtomicFile, AFailedWriteLogsOneLineAndLeavesTheOldFile) {
    struct Case {
        const char* label;
        bool needsPermissions;  // root ignores them
        // A null block selects the full disk, which is an object that has to stay alive during the
        // write and so cannot be set up by a plain function.
        void (*block)(const std::filesystem::path& folder);
    };
    const Case cases[] = {
        {"read-only folder", true,
         [](const std::filesystem::path& folder) {
             // Without write permission on the folder no entry can be created or renamed in it,
             // although the old file itself remains writable.
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         }},
        {"full disk", false, nullptr},
    };
    for (const auto& c : cases) {
        if (c.needsPermissions && ::geteuid() == 0) continue;
        TempDir dir;
        const auto folder = dir / "data";
        const auto file = folder / "prefs.json";
        ASSERT_TRUE(WriteFileAtomically(file, "old contents"));
        if (c.block) c.block(folder);
        // The capture starts after the setup, so the line counted below can only come from the
        // write that fails.
        LogCapture log;
        {
            // The optional creates the full disk only for its own case, and the inner scope ends
            // it before the results are read back.
            std::optional<testing_support::FullDisk> full;
            if (!c.block) full.emplace();
            EXPECT_FALSE(WriteFileAtomically(file, "new contents")) << c.label;
        }
        EXPECT_EQ(log.lines().size(), 1u) << c.label;
        EXPECT_EQ(log.Count("Could not write " + file.string()), 1u) << c.label;
        // The folder becomes writable again on this pass, since its contents could not be deleted
        // otherwise.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        EXPECT_EQ(ReadFile(file), "old contents") << c.label;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
    }
}

TEST(AtomicFile, AFolderThatCannotBeMadeFailsWithALine) {
    TempDir dir;
    // A file already has the name that the write needs for its folder, so creating the folder must
    // fail.
    std::ofstream(dir / "plain") << "a file, not a folder";
    LogCapture log;
    EXPECT_FALSE(WriteFileAtomically(dir / "plain/prefs.json", "x"));
    EXPECT_EQ(log.Count("cannot create its folder"), 1u);
    EXPECT_EQ(ReadFile(dir / "plain"), "a file, not a folder");
}

TEST(AtomicFile, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
    TempDir dir;
    const auto target = dir / "progress.xml";
    std::ofstream(dir / "elsewhere") << "another file of the user";
    struct Case {
        const char* label;
        void (*make)(const std::filesystem::path& target, const std::filesystem::path& dir);
    };
    const Case cases[] = {
        {"folder", [](const auto& t, const auto&) { std::filesystem::create_directories(t / "inside"); }},
        {"symbolic link", [](const auto& t, const auto& d) { std::filesystem::create_symlink(d / "elsewhere", t); }},
        {"pipe", [](const auto& t, const auto&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        // On the first pass there is nothing to remove. After the link case this deletes the link
        // itself and not the file it points to, so "elsewhere" survives for the next case.
        std::filesystem::remove_all(target);
        c.make(target, dir.path());
        // Opening a pipe for reading normally waits for a writer, and none ever comes here. A
        // regression would show as a hang rather than a failed check.
        const auto read = engine::ReadStoreFile(target, engine::kStoreFileLimit);  // a pipe must not block
        EXPECT_EQ(read.status, engine::StoreFileRead::Status::Refused) << c.label;
        LogCapture log;
        EXPECT_FALSE(WriteFileAtomically(target, "x")) << c.label;
        EXPECT_EQ(log.Count("Could not write"), 1u) << c.label;
        // In the link case, a write that followed the link would have changed this file.
        EXPECT_EQ(ReadFile(dir / "elsewhere"), "another file of the user") << c.label;
        // The two entries are the target and "elsewhere". The iterator does not descend, so the
        // folder inside the first case's target is not counted.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << c.label << ": no leftovers";
    }
}

TEST(AtomicFile, ALargerFileThanTheLimitIsRefusedUnread) {
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "big", std::string(100, 'x')));
    // The limit is inclusive: 100 bytes are refused at 99, with no partial text handed back, and
    // read in full at 100.
    const auto read = engine::ReadStoreFile(dir / "big", 99);
    EXPECT_EQ(read.status, engine::StoreFileRead::Status::Refused);
    EXPECT_TRUE(read.text.empty());
    EXPECT_EQ(engine::ReadStoreFile(dir / "big", 100).text.size(), 100u);
}

TEST(AtomicFile, TwoWritersAtOnceNeverShareATemporaryFile) {
    TempDir dir;
    const auto file = dir / "Letterloopconfig.xml";
    // The two versions differ in both letter and length, so a mixed or cut-off file equals neither
    // of them.
    const std::string a(200000, 'a'), b(300000, 'b');
    std::thread other([&] {
        for (int i = 0; i < 30; ++i) WriteFileAtomically(file, b);
    });
    for (int i = 0; i < 30; ++i) {
        WriteFileAtomically(file, a);
        // This thread has just written the file, so it exists. The other writer may have replaced
        // it since, which is why either version is accepted.
        const auto now = ReadFile(file);
        ASSERT_TRUE(now == a || now == b) << "a whole version, never a mix or an empty file";
    }
    other.join();
}

TEST(AtomicFile, SetAsideCopiesAreNumberedNeverReplacedAndAFewKept) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // Two more copies are made than are kept, so exactly numbers 1 and 2 must be dropped. The
    // names keep counting upwards, and a number freed by a deletion is not used again.
    for (int i = 1; i <= engine::kSetAsideCopiesKept + 2; ++i) {
        const auto copy = engine::SetAside(file, "damaged " + std::to_string(i));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->filename().string(), "prefs.json.bad." + std::to_string(i));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.bad.1"));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.bad.2"));
    // Each remaining copy must still hold its own text, which shows that later copies did not
    // overwrite earlier ones.
    for (int i = 3; i <= engine::kSetAsideCopiesKept + 2; ++i)
        EXPECT_EQ(ReadFile(dir / ("prefs.json.bad." + std::to_string(i))), "damaged " + std::to_string(i));
}

TEST(AtomicFile, ReadingAMissingFileIsSilentAndAnUnreadableOneIsLogged) {
    TempDir dir;
    LogCapture log;
    EXPECT_EQ(ReadFile(dir / "first-start.json"), std::nullopt);
    EXPECT_TRUE(log.lines().empty()) << "a first start has no files";
    // The path exists but is a folder, so this is a failed read and not a missing file, and it
    // must leave a line in the log.
    EXPECT_EQ(ReadFile(dir.path()), std::nullopt);
    EXPECT_EQ(log.Count("Could not read"), 1u);
}

}  // namespace
