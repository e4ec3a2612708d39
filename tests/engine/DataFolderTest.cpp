// Where the app keeps its files: the configured folder, else the desktop's XDG data folder.

#include "engine/DataFolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using engine::DataFolder;
using testing_support::TempDir;

namespace {

// Sets an environment variable for the test's length and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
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
        ScopedEnvironment xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(DataFolder({}), dir / "xdg/learnapp");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/learnapp"));
    }
    ScopedEnvironment relative("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    ScopedEnvironment home("HOME", (dir / "home").c_str());
    EXPECT_EQ(DataFolder({}), dir / "home/.local/share/learnapp");
}

}  // namespace
