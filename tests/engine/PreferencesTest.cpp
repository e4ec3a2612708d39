// The preferences store on real files: typed values, when they reach the disk, damaged files.

#include "engine/AtomicFile.h"
#include "engine/Preferences.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

using engine::Preferences;
using engine::ReadFile;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

TEST(Preferences, ValuesAreTypedAndAskingForAnotherKindGivesTheDefault) {
    TempDir dir;
    Preferences prefs(dir / "prefs.json");
    prefs.SetString("selected_group", "Bears");
    prefs.SetInt("openTimes", 3);
    prefs.SetFloat("volume", 0.75f);

    EXPECT_EQ(prefs.GetString("selected_group"), "Bears");
    EXPECT_EQ(prefs.GetInt("openTimes"), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.75f);

    EXPECT_EQ(prefs.GetInt("selected_group", -1), -1);
    EXPECT_EQ(prefs.GetString("openTimes", "none"), "none");
    EXPECT_FLOAT_EQ(prefs.GetFloat("openTimes", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_TRUE(prefs.HasKey("openTimes"));
    EXPECT_FALSE(prefs.HasKey("missing"));

    prefs.SetString("openTimes", "many");
    EXPECT_EQ(prefs.GetInt("openTimes", -1), -1) << "a key holds the kind last set";
    prefs.DeleteKey("openTimes");
    EXPECT_FALSE(prefs.HasKey("openTimes"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("selected_group"));
}

TEST(Preferences, SavedValuesComeBackAfterARestartWithTheirKinds) {
    TestWorld world;
    auto& prefs = world->preferences();
    prefs.SetString("stored_groups", "Bears;Owls \"and\" ü");
    prefs.SetInt("InstallDate", -20240101);
    prefs.SetInt("big", std::numeric_limits<int>::max());
    prefs.SetFloat("whole", 2.0f);
    prefs.SetFloat("small", 0.1f);
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(std::filesystem::exists(world.dataDir() / "prefs.json.tmp"));

    world.Restart();
    auto& again = world->preferences();
    EXPECT_EQ(again.GetString("stored_groups"), "Bears;Owls \"and\" ü");
    EXPECT_EQ(again.GetInt("InstallDate"), -20240101);
    EXPECT_EQ(again.GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(again.GetFloat("whole", -1), 2.0f) << "a whole real stays a real";
    EXPECT_EQ(again.GetFloat("small"), 0.1f);
}

TEST(Preferences, QuitWritesThemAndAnAppThatEndsWithoutQuittingKeepsTheLastSave) {
    TestWorld world;
    world->preferences().SetInt("totalPlays", 1);
    world->Quit();
    world.Restart();
    EXPECT_EQ(world->preferences().GetInt("totalPlays"), 1);

    world->preferences().SetInt("totalPlays", 2);
    world.Restart();  // as a killed process: no quit
    EXPECT_EQ(world->preferences().GetInt("totalPlays"), 1);
}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (const std::string damaged : {"{\"openTimes\": 3,", "[1, 2, 3]", "", "\x89PNG binary"}) {
        TempDir dir;
        const auto file = dir / "prefs.json";
        Write(file, damaged);
        LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(log.Count("Preferences file"), 1u) << damaged;
        EXPECT_EQ(log.Count("damaged"), 1u) << damaged;
        EXPECT_FALSE(prefs.HasKey("openTimes"));
        EXPECT_EQ(ReadFile(dir / "prefs.json.bad"), damaged) << "the damaged text is kept as it was";

        ASSERT_TRUE(prefs.Save()) << "a damaged file is replaced at the next save";
        EXPECT_EQ(ReadFile(file), "{}\n");
        EXPECT_EQ(ReadFile(dir / "prefs.json.bad"), damaged);
    }
}

TEST(Preferences, ValuesOfOtherKindsAreDroppedOneLineEachAndTheFileIsKeptAside) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    const std::string text = R"({"openTimes": 4, "AppRated": "yes", "list": [1], "huge": 99999999999, "none": null})";
    Write(file, text);
    LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("openTimes"), 4);
    EXPECT_EQ(prefs.GetString("AppRated"), "yes");
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_FALSE(prefs.HasKey("huge"));
    EXPECT_EQ(log.Count("it is dropped"), 3u);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(ReadFile(dir / "prefs.json.bad"), text);
}

TEST(Preferences, AFailedSaveKeepsTheValuesAndTheNextSaveWritesThem) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    Preferences prefs(file);
    prefs.SetInt("openTimes", 5);
    std::filesystem::create_directory(dir / "prefs.json.tmp");  // blocks the temporary file
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.Count("Could not write"), 1u);
    EXPECT_EQ(prefs.GetInt("openTimes"), 5);

    std::filesystem::remove(dir / "prefs.json.tmp");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("openTimes"), 5);
}

TEST(Preferences, ANonFiniteRealIsRefusedWithALine) {
    TempDir dir;
    Preferences prefs(dir / "prefs.json");
    prefs.SetFloat("volume", 0.5f);
    LogCapture log;
    prefs.SetFloat("volume", std::numeric_limits<float>::infinity());
    prefs.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
}

}  // namespace

namespace {

TEST(Preferences, AWriteInterruptedBeforeItsRenameLeavesThePreviousFile) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        Preferences prefs(file);
        prefs.SetInt("openTimes", 3);
        ASSERT_TRUE(prefs.Save());
    }
    // What a crash between writing and renaming leaves behind: a cut-off temporary file.
    Write(dir / "prefs.json.tmp", "{\"openTimes\": 4, \"Langu");
    LogCapture log;
    Preferences restarted(file);
    EXPECT_EQ(restarted.GetInt("openTimes"), 3);
    EXPECT_TRUE(log.lines.empty()) << "the previous file is whole";
    restarted.SetInt("openTimes", 5);
    EXPECT_TRUE(restarted.Save()) << "the leftover does not block the next save";
    EXPECT_EQ(Preferences(file).GetInt("openTimes"), 5);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
}

}  // namespace
