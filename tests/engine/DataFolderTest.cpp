// Where the app keeps its files: the configured folder, else the desktop's XDG data folder;
// and when the stores may write there: a folder of the user's own that no other instance holds.

#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using engine::DataFolder;
using engine::DataFolderLock;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// Sets an environment variable for the test's length and puts the old value back.
class ScopedEnvironment {
public:
    // The old value is copied into a string before setenv runs, because the pointer getenv returns
    // may not survive the change. A null value unsets the variable for the scope.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        // An empty old_ means the variable did not exist before, so it is removed again and not
        // left behind as an empty one.
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, TheConfiguredFolderIsUsedAndMade) {
    TempDir dir;
    const auto folder = DataFolder(dir / "data/learnapp");
    EXPECT_EQ(folder, dir / "data/learnapp");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(DataFolder, WithoutOneTheXdgDataFolderIsUsedOrElseTheHomeFolders) {
    TempDir dir;
    {
        // The path is a temporary that ends with this statement; that is enough because setenv
        // copies the text.
        ScopedEnvironment xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(DataFolder({}), dir / "xdg/learnapp");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/learnapp"));
    }
    ScopedEnvironment relative("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    // HOME points into the temporary folder, so the fallback makes its folders there and not in
    // the real home.
    ScopedEnvironment home("HOME", (dir / "home").c_str());
    EXPECT_EQ(DataFolder({}), dir / "home/.local/share/learnapp");
}

TEST(DataFolder, MadeHereOnlyTheUserMayEnterIt) {
    TempDir dir;
    const auto folder = DataFolder(dir / "fresh");
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    // The mask drops the file type bits from st_mode. What is left, 0700, gives the owner
    // everything and group and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(DataFolder, WithNeitherVariableItIsTheUsersOwnNameInTheTemporaryFolder) {
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", nullptr);
    LogCapture log;
    // The effective user id keeps users who share the temporary folder apart: user 1000 gets
    // "learnapp-1000".
    EXPECT_EQ(DataFolder({}).filename().string(), "learnapp-" + std::to_string(::geteuid()));
}

TEST(DataFolder, ASecondHolderIsRefusedInOneLineUntilTheFirstLetsGo) {
    TempDir dir;
    LogCapture log;
    // Held in an optional so that reset() can run the lock's destructor in the middle of the test.
    std::optional<DataFolderLock> first(dir.path());
    EXPECT_TRUE(first->held());
    DataFolderLock second(dir.path());
    EXPECT_FALSE(second.held());
    // The capture began before the first lock, so a total of one line also shows that taking a
    // free folder logs nothing.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Count("another instance of the app is using it; this run does not save"), 1u);
    first.reset();
    EXPECT_TRUE(DataFolderLock(dir.path()).held());
}

TEST(DataFolder, AFolderOthersMayWriteInOrThatIsALinkIsRefused) {
    TempDir dir;
    const auto shared = dir / "shared";
    std::filesystem::create_directory(shared);
    std::filesystem::permissions(shared, std::filesystem::perms::all);  // 0777, as a planted folder
    std::filesystem::create_directory(dir / "real");
    // The link's target has a mode that would be accepted, which leaves the link itself as the
    // reason for the refusal.
    std::filesystem::permissions(dir / "real", std::filesystem::perms::owner_all);
    std::filesystem::create_directory_symlink(dir / "real", dir / "link");
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {shared, "other users may write in it"},
        {dir / "link", "it is a symbolic link"},
    };
    for (const auto& [folder, why] : cases) {
        // A fresh capture for each case keeps one folder's refusal out of the other's count.
        LogCapture log;
        DataFolderLock lock(folder);
        EXPECT_FALSE(lock.held()) << why;
        EXPECT_EQ(log.Count(why), 1u) << why;
    }
}

TEST(DataFolder, AnEngineOnAHeldFolderRunsWithoutSaving) {
    TempDir dir;
    // With the owner alone allowed in, the folder's mode is no ground for refusal and the held
    // lock is the one left.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    DataFolderLock otherInstance(dir.path());
    ASSERT_TRUE(otherInstance.held());
    engine::EngineConfig config;
    config.dataDir = dir.path();
    LogCapture log;
    {
        engine::Engine engine(config);
        EXPECT_FALSE(engine.storesWritable());
        engine.preferences().SetInt("openTimes", 1);
        EXPECT_FALSE(engine.preferences().Save());
        engine.Quit();
    }
    // Counted after the engine is gone, so the start, the refused Save and the shutdown together
    // logged the line once.
    EXPECT_EQ(log.Count("this run does not save"), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
}

TEST(DataFolder, TheHolderClearsTemporaryFilesAKilledRunLeft) {
    TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before the lock is taken.
    std::ofstream(dir / "prefs.json.123.456.tmp") << "{\"half";
    std::ofstream(dir / "prefs.json") << "{}";
    DataFolderLock lock(dir.path());
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.123.456.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
}

}  // namespace
