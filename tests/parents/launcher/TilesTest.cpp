// The app tiles of the launcher screen against a stand-in for the device's apps: which tiles
// show, play or install, following installs while the launcher runs, what a launch counts.

#include "tests/parents/launcher/LauncherWorld.h"

#include "parents/launcher/LauncherCatalogue.h"
#include "parents/launcher/launchGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace launcher_tests {
namespace {

constexpr const char* kLetters = "org.learnapp.letterloop";
constexpr const char* kNumbers = "org.learnapp.numberloop";
// The numberloop tile accepts this package as its fallback: it is started when it is the only one
// of the two installed, and its store page opens when neither is.
constexpr const char* kOldNumbers = "org.learnapp.numberloop.classic";

engine::EngineConfig WithSettings(std::initializer_list<std::pair<const char*, const char*>> values) {
    engine::EngineConfig config;
    for (const auto& [key, value] : values) config.settings.Set(key, value);
    return config;
}

// Lets a test call the start methods with any id, without a tile to tap.
parents::launchGame& Launcher(LauncherWorld& w) { return *w.engine().FindObjectOfType<parents::launchGame>(); }

TEST(Tiles, EachTileShowsPlayWhenInstalledAndInstallWhenNot) {
    LauncherWorld w([](LauncherWorld& world) { world.apps().Install(kLetters); });
    EXPECT_EQ(w.TextOf("Tile_letterloop/GameLabel"), "Letterloop");
    EXPECT_TRUE(w.Shown("Tile_letterloop/Play"));
    EXPECT_FALSE(w.Shown("Tile_letterloop/Install"));
    EXPECT_FALSE(w.Shown("Tile_numberloop/Play"));
    EXPECT_TRUE(w.Shown("Tile_numberloop/Install"));
}

TEST(Tiles, OnlyTheExactTextYesOffersATile) {
    // "AVAILABLE_" + id of each tile: present as "YES", in other letter case, something else, missing.
    const std::pair<const char*, bool> cases[] = {
        {"letterloop", true}, {"lowercase", false}, {"other", false}, {"missing", false}};
    // This folder becomes the content root, so the test alone decides what the AVAILABLE_ texts
    // say. It is declared before the world and so outlives it.
    testing_support::TempDir content;
    std::filesystem::create_directories(content / "loc");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the world reads it. The last entry, "YES " with a trailing space, shows that the text
    // is not trimmed before it is compared.
    std::ofstream(content / "loc" / "EN.po") << "msgid \"AVAILABLE_letterloop\"\nmsgstr \"YES\"\n\n"
                                                "msgid \"AVAILABLE_lowercase\"\nmsgstr \"yes\"\n\n"
                                                "msgid \"AVAILABLE_other\"\nmsgstr \"YES \"\n";
    // All four tiles name the same build, so only their availability text can make them differ.
    auto config = WithSettings({{"launcherApps", "letterloop=letters;lowercase=letters;other=letters;missing=letters"}});
    config.contentRoot = content.path();
    LauncherWorld w({}, std::move(config));
    for (const auto& [id, offered] : cases) EXPECT_EQ(w.Shown(std::string("Tile_") + id), offered) << id;
}

TEST(Tiles, AnInstallOrRemovalWhileTheLauncherRunsSwitchesTheTileWithinAFifthOfASecond) {
    LauncherWorld w;
    // Lets the start-up pass first, so that the switch below comes from the launcher's checks
    // while it runs.
    w.world.Seconds(1.5);
    ASSERT_TRUE(w.Shown("Tile_letterloop/Install"));
    w.apps().Install(kLetters);
    w.world.Seconds(0.2);
    EXPECT_TRUE(w.Shown("Tile_letterloop/Play"));
    EXPECT_FALSE(w.Shown("Tile_letterloop/Install"));
    w.apps().Remove(kLetters);
    w.world.Seconds(0.2);
    EXPECT_TRUE(w.Shown("Tile_letterloop/Install"));
}

TEST(Tiles, AReturnFromAPauseChecksAtOnce) {
    LauncherWorld w;
    w.apps().Install(kLetters);
    w.world->SendPause(true);
    w.world->SendPause(false);
    // No frame is stepped between the resume and this check, so a timed check cannot have switched
    // the tile; the resume itself must do it.
    EXPECT_TRUE(w.Shown("Tile_letterloop/Play"));
}

TEST(Tiles, PlayStartsTheAppAndCountsTheLaunchOnceItStarted) {
    LauncherWorld w([](LauncherWorld& world) { world.apps().Install(kLetters); });
    w.Tap("Tile_letterloop/Play");
    EXPECT_EQ(w.apps().started(), (std::vector<std::string>{kLetters}));
    EXPECT_EQ(w.prefs().GetInt("totalPlays"), 1);
    // A second Preferences object reads the file from disk, which shows that the count was saved
    // at the launch and not just held in memory.
    EXPECT_EQ(engine::Preferences(w.prefs().file()).GetInt("totalPlays"), 1);
    w.apps().End(kLetters);
    w.Tap("Tile_letterloop/Play");
    EXPECT_EQ(w.prefs().GetInt("totalPlays"), 2);
    w.apps().End(kLetters);

    // A start that fails counts nothing and opens no store page.
    w.apps().failStarts = true;
    // The app is still installed, so the tile still offers Play and the tap reaches the failing
    // start. The count stays at the 2 from the launches before.
    w.Tap("Tile_letterloop/Play");
    EXPECT_EQ(w.prefs().GetInt("totalPlays"), 2);
    EXPECT_EQ(w.log.Count("did not start"), 1u);
    EXPECT_FALSE(w.log.Contains("market://"));
}

TEST(Tiles, ASecondTapWhileTheGameRunsStartsNothingNew) {
    LauncherWorld w([](LauncherWorld& world) {
        world.apps().Install(kLetters);
        world.apps().Install(kNumbers);
    });
    w.Tap("Tile_letterloop/Play");
    w.Tap("Tile_letterloop/Play");
    EXPECT_EQ(w.apps().started(), (std::vector<std::string>{kLetters}));
    EXPECT_EQ(w.prefs().GetInt("totalPlays"), 1);
    EXPECT_TRUE(w.log.Contains("Launcher: letterloop runs already; nothing new is started"));
    EXPECT_EQ(w.LogCount(R"(App event: {"name":"Game launched")", 1), 1u);
    // Another app still starts; the first starts again once it has ended.
    w.Tap("Tile_numberloop/Play");
    // Ending letterloop allows its second start. The starts are then letterloop, numberloop and
    // letterloop, which makes totalPlays 3; the refused tap is not among them.
    w.apps().End(kLetters);
    w.Tap("Tile_letterloop/Play");
    EXPECT_EQ(w.apps().started(), (std::vector<std::string>{kLetters, kNumbers, kLetters}));
    EXPECT_EQ(w.prefs().GetInt("totalPlays"), 3);
}

TEST(Tiles, InstallOpensTheStorePageWithTheReferrer) {
    LauncherWorld w;
    w.Tap("Tile_letterloop/Install");
    // The referrer's own = and & are written as %3D and %26. Left plain, the & would split it into
    // separate parameters of the market address.
    EXPECT_TRUE(w.log.Contains(
        "market://details?id=org.learnapp.letterloop&referrer=utm_source%3Dvorpel%26utm_medium%3Dreferral%26utm_campaign%3DStore_version"));
    EXPECT_EQ(w.prefs().GetInt("totalPlays"), 0);
    EXPECT_TRUE(w.apps().started().empty());
}

TEST(Tiles, TheFallbackTileFollowsEitherPackage) {
    struct Case {
        std::vector<std::string> installed;
        bool play;
        std::string started;  // empty: the store page of the fallback opens
    };
    // With both packages installed the main one is started. The last row has nothing to start, so
    // the tap goes to Install.
    const Case cases[] = {
        {{kNumbers}, true, kNumbers},
        {{kOldNumbers}, true, kOldNumbers},
        {{kNumbers, kOldNumbers}, true, kNumbers},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.started);
        LauncherWorld w([&](LauncherWorld& world) {
            for (const auto& package : c.installed) world.apps().Install(package);
        });
        EXPECT_EQ(w.Shown("Tile_numberloop/Play"), c.play);
        w.Tap(c.play ? "Tile_numberloop/Play" : "Tile_numberloop/Install");
        if (c.started.empty()) {
            EXPECT_TRUE(w.apps().started().empty());
            EXPECT_TRUE(w.log.Contains("market://details?id=org.learnapp.numberloop.classic&referrer="));
        } else {
            EXPECT_EQ(w.apps().started(), (std::vector<std::string>{c.started}));
        }
    }
}

TEST(Tiles, StartGameWithFallbackWithoutACommaHasNoFallback) {
    LauncherWorld w([](LauncherWorld& world) { world.apps().Install(kLetters); });
    // Without a comma the whole text is the id. An installed app starts as usual, while "unknown"
    // leads to the store page of org.learnapp.unknown, its own package, as there is no fallback to
    // offer.
    Launcher(w).StartGameWithFallback("letterloop");
    EXPECT_EQ(w.apps().started(), (std::vector<std::string>{kLetters}));
    Launcher(w).StartGameWithFallback("unknown");
    EXPECT_TRUE(w.log.Contains("market://details?id=org.learnapp.unknown&referrer="));
}

// The app is installed on purpose: the failed lookup alone must turn the tile to Install, and the
// screen must still come up.
TEST(Tiles, AFailingPackageManagerCountsAsNotInstalled) {
    LauncherWorld w([](LauncherWorld& world) {
        world.apps().Install(kLetters);
        world.apps().failLookups = true;
    });
    EXPECT_TRUE(w.Shown("Tile_letterloop/Install"));
}

TEST(Tiles, AnIdWithDotsGoesToFirebaseWithUnderscoresAndToTheAppEventsAsItIs) {
    LauncherWorld w([](LauncherWorld& world) { world.apps().Install("org.learnapp.a.b"); });
    // The same call is reported in two ways, depending on the device: a.b is installed and counts
    // as launched, c.d is not and is logged as "Game installed". The analytics lines also carry
    // underscores in the event name, where the app events keep the space.
    Launcher(w).startGame("a.b");
    Launcher(w).startGame("c.d");
    EXPECT_EQ(w.LogCount(R"(Analytics event: {"name":"Game_launched","parameters":{"GameID":"a_b"})", 1), 1u);
    EXPECT_TRUE(w.log.Contains(R"(App event: {"name":"Game launched","parameters":{"GameID":"a.b"})"));
    EXPECT_EQ(w.LogCount(R"(Analytics event: {"name":"Game_installed","parameters":{"GameID":"c_d"})", 1), 1u);
    EXPECT_TRUE(w.log.Contains(R"(App event: {"name":"Game installed","parameters":{"GameID":"c.d"})"));
}

TEST(Tiles, ThePrefixAndTheCatalogueAreSettings) {
    LauncherWorld w([](LauncherWorld& world) { world.apps().Install("com.example.letterloop"); },
                    WithSettings({{"packagePrefix", "com.example."}, {"launcherApps", "letterloop=letters"}}));
    EXPECT_TRUE(w.Shown("Tile_letterloop/Play"));
    // Find returns hidden objects too, so this shows that a tile left out of the catalogue is not
    // built at all.
    EXPECT_FALSE(w.Find("Tile_numberloop"));
}

TEST(LauncherCatalogue, ReadsTilesAndLeavesOutMalformedOnes) {
    engine::Settings settings;
    // Spaces around ids and builds are dropped. Of the six entries, the empty one, ",x" without an
    // id and "e," with an empty fallback are left out. That leaves a.b, c with fallback d, and f,
    // which needs no build and gets an empty one.
    settings.Set("launcherApps", " a.b = letters ; c,d=numbers;;,x=letters;e,=letters;f");
    const auto apps = parents::Catalogue(settings);
    ASSERT_EQ(apps.size(), 3u);
    EXPECT_EQ(apps[0].gameId, "a.b");
    EXPECT_EQ(apps[0].build, "letters");
    EXPECT_EQ(apps[1].fallbackId, "d");
    EXPECT_EQ(apps[2].gameId, "f");
    EXPECT_EQ(apps[2].build, "");
}

TEST(LauncherCatalogue, OnlyPackageNamesMakeThePrefixAndTheIds) {
    // A prefix is used only if it ends in a dot and each part before a dot is a name that starts
    // with a letter; otherwise the default org.learnapp. stands in. So "com.example" fails for its
    // missing dot, "a..b." for its empty part and "1a." for its leading digit, while "a_1.B2."
    // passes.
    const std::pair<const char*, const char*> prefixes[] = {
        {"", "org.learnapp."},          {"com.example.", "com.example."}, {"com.example", "org.learnapp."},
        {"../evil.", "org.learnapp."},  {"a/b.", "org.learnapp."},        {"a..b.", "org.learnapp."},
        {".", "org.learnapp."},         {"1a.", "org.learnapp."},         {"a_1.B2.", "a_1.B2."},
    };
    for (const auto& [prefix, used] : prefixes) {
        engine::Settings settings;
        settings.Set("packagePrefix", prefix);
        EXPECT_EQ(parents::PackagePrefix(settings), used) << prefix;
    }
    testing_support::LogCapture log;
    engine::Settings settings;
    // A bad fallback costs the whole tile: "good,.." is dropped although "good" is a valid id.
    // With "../up", "a/b" and "x..y" that makes the four log lines counted below, and only ok.one
    // is left.
    settings.Set("launcherApps", "../up=letters;a/b=letters;ok.one=letters;good,..=numbers;x..y=letters");
    const auto apps = parents::Catalogue(settings);
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].gameId, "ok.one");
    EXPECT_EQ(log.Count("has an id that is no package name; left out"), 4u);
}

}  // namespace
}  // namespace launcher_tests
