// The preferences store on real files: typed values, when they reach the disk, damaged files.

#include "engine/io/AtomicFile.h"
#include "engine/io/Preferences.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

using engine::Preferences;
using engine::ReadFile;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// Binary mode keeps line ends and stray bytes as given, which the byte-for-byte comparisons below
// rely on. The temporary stream closes at the end of the statement, so the text is in the file
// before a store opens it.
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

    // Kinds are not converted, not even between numbers: openTimes holds the integer 3, and asking
    // for it as a real gives the default 2.5, not 3.0.
    EXPECT_EQ(prefs.GetInt("selected_group", -1), -1);
    EXPECT_EQ(prefs.GetString("openTimes", "none"), "none");
    EXPECT_FLOAT_EQ(prefs.GetFloat("openTimes", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_TRUE(prefs.HasKey("openTimes"));
    EXPECT_FALSE(prefs.HasKey("missing"));

    // The new kind replaces the old value under the same key; the integer 3 is not kept beside the
    // string.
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
    // Written as a plain 2, this would be read back as an integer, and the GetFloat below would
    // give its default of -1.
    prefs.SetFloat("whole", 2.0f);
    prefs.SetFloat("small", 0.1f);
    ASSERT_TRUE(prefs.Save());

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
    // Save is not called here, so the 1 found after the restart can only have been written by
    // Quit.
    world->preferences().SetInt("totalPlays", 1);
    world->Quit();
    world.Restart();
    EXPECT_EQ(world->preferences().GetInt("totalPlays"), 1);

    world->preferences().SetInt("totalPlays", 2);
    world.Restart();  // as a killed process: no quit
    EXPECT_EQ(world->preferences().GetInt("totalPlays"), 1);
}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Damage covers an object that breaks off, sound JSON whose top level is an array, a file
    // without any JSON in it, and binary data. Each gets the same treatment: one log line, a copy
    // beside the file, and a store without values.
    for (const std::string damaged : {"{\"openTimes\": 3,", "[1, 2, 3]", "", "\x89PNG binary"}) {
        TempDir dir;
        const auto file = dir / "prefs.json";
        Write(file, damaged);
        LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(log.Count("Preferences file"), 1u) << damaged;
        EXPECT_EQ(log.Count("damaged"), 1u) << damaged;
        EXPECT_EQ(log.Count("kept as prefs.json.bad.1"), 1u) << damaged;
        EXPECT_FALSE(prefs.HasKey("openTimes"));
        EXPECT_EQ(ReadFile(dir / "prefs.json.bad.1"), damaged) << "the damaged text is kept as it was";

        ASSERT_TRUE(prefs.Save()) << "a damaged file is replaced at the next save";
        // A store without values is saved as an empty object and a line end, so the next start
        // reads a sound file.
        EXPECT_EQ(ReadFile(file), "{}\n");
        EXPECT_EQ(ReadFile(dir / "prefs.json.bad.1"), damaged);
    }
}

TEST(Preferences, ValuesOfOtherKindsAreDroppedOneLineEachAndTheFileIsKeptAside) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // The number 99999999999 is sound JSON but larger than the int maximum of 2147483647, so it is
    // dropped like the array and the null. The other two entries stay readable.
    const std::string text = R"({"openTimes": 4, "AppRated": "yes", "list": [1], "huge": 99999999999, "none": null})";
    Write(file, text);
    LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("openTimes"), 4);
    EXPECT_EQ(prefs.GetString("AppRated"), "yes");
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_FALSE(prefs.HasKey("huge"));
    ASSERT_EQ(log.lines().size(), 1u) << "one line names every dropped key";
    // The dropped keys are listed by name, not in file order: the file has list before huge, the
    // line has huge first.
    EXPECT_EQ(log.Count("\"huge\", \"list\", \"none\""), 1u) << log.lines()[0];
    EXPECT_EQ(ReadFile(dir / "prefs.json.bad.1"), text);
}

// A number beyond what a real holds is one damaged value, not a damaged file.
TEST(Preferences, OneOutOfRangeNumberCostsOnlyThatValue) {
    // The largest double is about 1.8e308, so all three are out of range: one by its exponent, one
    // negative with a capital E, and one as a plain integer of 400 digits.
    for (const std::string& big : {std::string("1e400"), std::string("-1E999"), std::string(400, '9')}) {
        TempDir dir;
        const auto file = dir / "prefs.json";
        // The bad number stands in the middle so that the values after it show that reading goes
        // on past it.
        const std::string text = R"({"openTimes": 4, "far": )" + big + R"(, "InstallDate": "01/10/2024", "ratio": 0.5})";
        Write(file, text);
        LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("openTimes"), 4) << big;
        EXPECT_EQ(prefs.GetString("InstallDate"), "01/10/2024") << big;
        EXPECT_EQ(prefs.GetFloat("ratio"), 0.5f) << big;
        EXPECT_FALSE(prefs.HasKey("far")) << big;
        ASSERT_EQ(log.lines().size(), 1u) << big;
        EXPECT_EQ(log.Count("\"far\""), 1u) << log.lines()[0];
        EXPECT_EQ(ReadFile(dir / "prefs.json.bad.1"), text);
    }
}

// Text from outside (a typed name) reaches the store as UTF-8, and the file is written.
TEST(Preferences, AStringWithStrayBytesIsStoredWithReplacementCharacters) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    LogCapture log;
    {
        Preferences prefs(file);
        // The byte FF never occurs in UTF-8. It is replaced when the value is set, not when it is
        // saved, so the very next GetString already gives U+FFFD, which is EF BF BD in UTF-8.
        prefs.SetString("stored_groups", "Bears\xff;Owls");
        EXPECT_EQ(prefs.GetString("stored_groups"), "Bears\xef\xbf\xbd;Owls");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(log.Count("is not UTF-8"), 1u);
    EXPECT_EQ(Preferences(file).GetString("stored_groups"), "Bears\xef\xbf\xbd;Owls");
}

TEST(Preferences, AFailedSaveKeepsTheValuesAndTheNextSaveWritesThem) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    Preferences prefs(file);
    prefs.SetInt("openTimes", 5);
    LogCapture log;
    {
        // Writing fails only while this object is in scope. The Save after the block is the same
        // call on the same store and succeeds.
        testing_support::FullDisk full;
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_EQ(log.Count("Could not write"), 1u);
    EXPECT_EQ(prefs.GetInt("openTimes"), 5);

    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("openTimes"), 5);
}

TEST(Preferences, ANonFiniteRealIsRefusedWithALine) {
    TempDir dir;
    Preferences prefs(dir / "prefs.json");
    prefs.SetFloat("volume", 0.5f);
    LogCapture log;
    // JSON has no form for infinity or NaN, so such a value must not enter the store. Each refused
    // call logs its own line and leaves the earlier 0.5 in place.
    prefs.SetFloat("volume", std::numeric_limits<float>::infinity());
    prefs.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.lines().size(), 2u);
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
    Write(dir / "prefs.json.4242.17.tmp", "{\"openTimes\": 4, \"Langu");
    LogCapture log;
    Preferences restarted(file);
    // The leftover holds a 4, so reading 3 shows that the temporary file is not taken for the
    // store's own.
    EXPECT_EQ(restarted.GetInt("openTimes"), 3);
    EXPECT_TRUE(log.lines().empty()) << "the previous file is whole";
    restarted.SetInt("openTimes", 5);
    EXPECT_TRUE(restarted.Save()) << "the leftover does not block the next save";
    EXPECT_EQ(Preferences(file).GetInt("openTimes"), 5);
}

}  // namespace

namespace {

TEST(Preferences, EveryValueComesBackExactlyAsReadOrTheFileIsKeptAside) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // Reals beyond the float range and with more digits than a float holds stay as they were.
    Write(file, R"({"far": 1e300, "fine": 0.1000000000000000055511151231257827, "tiny": -4.9e-324, "n": 7})");
    {
        Preferences prefs(file);
        // Changing n and saving rewrites the whole file, so the three reals pass through the store
        // without being touched by a setter.
        prefs.SetInt("n", 8);
        ASSERT_TRUE(prefs.Save());
    }
    // The file is parsed directly because GetFloat would narrow the numbers to float and hide a
    // loss of digits.
    const auto json = nlohmann::json::parse(*ReadFile(file));
    EXPECT_EQ(json["far"].get<double>(), 1e300) << *ReadFile(file);
    // The long decimal in the file and 0.1 round to the same double, so a shorter spelling in the
    // saved file is still the exact value.
    EXPECT_EQ(json["fine"].get<double>(), 0.1);
    EXPECT_EQ(json["tiny"].get<double>(), -4.9e-324);
    // Only the getter narrows: 1e300 is beyond the float maximum of about 3.4e38 and is given as
    // that maximum, while the file keeps 1e300.
    EXPECT_EQ(Preferences(file).GetFloat("far"), std::numeric_limits<float>::max());

    // A number no double holds makes the file damaged; it goes aside, byte for byte.
    const std::string beyond = R"({"far": 1e400})";
    Write(file, beyond);
    LogCapture log;
    Preferences damaged(file);
    EXPECT_EQ(ReadFile(dir / "prefs.json.bad.1"), beyond);
    damaged.SetInt("n", 1);
    ASSERT_TRUE(damaged.Save());
    Preferences again(file);  // a sound file now: no second copy, and the first one stays
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.bad.2"));
    // Damaging the file a second time needs a new copy name. Since bad.1 is taken, this text goes
    // to bad.2.
    Write(file, "{broken");
    Preferences broken(file);
    EXPECT_EQ(ReadFile(dir / "prefs.json.bad.1"), beyond) << "an earlier copy is never overwritten";
    EXPECT_EQ(ReadFile(dir / "prefs.json.bad.2"), "{broken");
}

TEST(Preferences, ADeeplyNestedFileIsKeptAsideWithoutRecursingIntoIt) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // A parser that calls itself for each bracket would need 200000 nested calls here and could
    // run out of stack, so the depth has to be bounded before the text is taken apart.
    const std::string nested = "{\"a\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    Write(file, nested);
    LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(log.Count("nested deeper"), 1u);
    EXPECT_EQ(ReadFile(dir / "prefs.json.bad.1"), nested);
    EXPECT_FALSE(prefs.HasKey("a"));
    // A value one level deep in an object of its own is within the bound, and dropped as any other kind.
    Write(file, R"({"list": [[1]], "ok": 1})");
    Preferences shallow(file);
    EXPECT_EQ(shallow.GetInt("ok"), 1);
}

TEST(Preferences, WhatIsNoPreferencesFileIsLeftAloneAndNotSavedOver) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    Write(dir / "other", "the user's other file");
    // The store's path is a link to a file that belongs to something else. Writing through it
    // would change that file, and renaming over it would destroy the link, so the store gives up
    // saving for the whole run.
    std::filesystem::create_symlink(dir / "other", file);
    LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(log.Count("not saved this run"), 1u);
    // The value can still be set in memory; it is Save that reports the refusal by returning
    // false.
    prefs.SetInt("openTimes", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(ReadFile(dir / "other"), "the user's other file");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
}

}  // namespace
