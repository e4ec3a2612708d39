// Whose data folder a run writes, and which language it starts in when no --lang is given.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "tests/support/TestWorld.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using testing_support::TempDir;

// Runs the app headless for two frames and then looks at which data folder it used and which
// language it started in. A test fills in the shared options, calls Run and reads the outcome from
// the app, which stays in the fixture afterwards. Resetting that pointer ends the app, and the
// moment matters: a temporary folder exists before the reset and is gone after it, and a saved
// language takes effect in the next Run on the same folder.
class AppData : public testing::Test {
protected:
    AppData() {
        engine::Log::SetEcho(false);
        options.build = "letters";
        options.headless = true;
        options.frames = 2;
    }
    ~AppData() override { engine::Log::SetEcho(true); }

    // Gives -1 when Start fails, so a failed setup is not taken for the 0 the tests expect. A
    // second call builds the new app before the assignment destroys the old one, which is why
    // tests reset the app between runs.
    int Run() {
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        if (!app->Start()) return -1;
        app::HeadlessFrontEnd frontEnd(app->engine());
        return app->Run(frontEnd, out);
    }

    TempDir dir;
    app::Options options;
    std::unique_ptr<app::App> app;
    std::ostringstream out;
};

TEST_F(AppData, AnAutoplayedGameWithoutADataFolderPlaysInATemporaryOneAndRemovesIt) {
    // The player's own folder is the XDG one: it must not even be made.
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    options.autoplay = true;
    EXPECT_EQ(Run(), 0);
    // A copy, because the config goes with the app at the reset and the path is still needed after
    // it.
    const auto used = app->engine().config().dataDir;
    ASSERT_FALSE(used.empty());
    EXPECT_EQ(used.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_TRUE(used.filename().string().starts_with("learnapp-autoplay-")) << used;
    EXPECT_TRUE(std::filesystem::exists(used / ".lock")) << "the run held the folder it played in";
    EXPECT_TRUE(app->log().Find("Autoplay plays in the temporary data folder " + used.string()));
    app.reset();
    EXPECT_FALSE(std::filesystem::exists(used));
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg" / "learnapp"));
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(AppData, AnAutoplayedGameWithAGivenDataFolderPlaysThereAndAnUndrivenRunUsesThePlayersFolder) {
    for (const bool autoplay : {true, false}) {
        options.autoplay = autoplay;
        options.dataDir = dir / (autoplay ? "given" : "player");
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(app->engine().config().dataDir, options.dataDir);
        EXPECT_FALSE(app->log().Find("temporary data folder"));
        app.reset();
        // In a folder that was given, the lock file stays behind after the app has ended.
        EXPECT_TRUE(std::filesystem::exists(options.dataDir / ".lock")) << options.dataDir;
    }
}

TEST_F(AppData, TheLanguageChosenInTheAppWinsOverTheSystemsNextTimeButNotOverLang) {
    options.dataDir = dir / "data";
    options.language = "FI";  // the system's
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(app->engine().localization().language(), "FI") << "nothing chosen yet: the system's";
    app->engine().localization().SetLanguage("RU");  // a tap on the menu's flag
    EXPECT_TRUE(app->engine().preferences().Save());
    EXPECT_EQ(app->engine().preferences().GetString(app::kChosenLanguageKey), "RU");
    app.reset();

    struct Case {
        bool given;
        std::string language, starts;
    };
    // A run with --lang does not change the choice it keeps.
    for (const auto& c : {Case{false, "FI", "RU"}, Case{true, "JA", "JA"}, Case{false, "EN", "RU"}}) {
        options.language = c.language;
        options.languageGiven = c.given;
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(app->engine().localization().language(), c.starts) << c.language << (c.given ? " given" : " system");
        // Saved in each case, so that a choice overwritten by --lang would show: had JA been kept
        // in the second case, the third would start in JA and not in RU.
        app->engine().preferences().Save();
        app.reset();
    }
}

TEST_F(AppData, AChosenLanguageTheContentNoLongerHasIsPassedOver) {
    options.dataDir = dir / "data";
    {
        std::filesystem::create_directories(options.dataDir);
        // Puts the choice into the file directly; the block ends this object before the app opens
        // the folder.
        engine::Preferences preferences(options.dataDir / "prefs.json");
        preferences.SetString(app::kChosenLanguageKey, "XX");
        ASSERT_TRUE(preferences.Save());
    }
    options.language = "FI";
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(app->engine().localization().language(), "FI");
}

}  // namespace
