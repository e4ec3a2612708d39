// The numbers build's main menu (screen 1) and parents' screen (screen 3): the play button's
// hand-over, the music across screens, the four gated buttons, the language menu's labels, and
// the launch settings of the first screen.

#include "content/Registry.h"
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Links.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "letters/GameManager.h"
#include "numbers/IntroScreen.h"
#include "numbers/NumberloopGameManager.h"
#include "parents/ParentsButtons.h"
#include "parents/menus/MainMenu.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"
#include "ui/gate/ParentalCalculator.h"

#include <gtest/gtest.h>

namespace {

using testing_support::LogCapture;
using testing_support::TestWorld;

// Starts the numbers build directly on its menu or parents' screen and works it by screen taps,
// checking the result in shown objects, label texts, the current screen and the captured log.
// NumbersMenu finds objects by name across the whole screen, and Through takes a guarded button
// past its gate with the right answer. Settings such as link addresses have to be in the
// configuration before the world is built. The last test does without NumbersMenu, because it
// needs screen 0 and two launches of one world.
engine::EngineConfig Config(std::vector<std::pair<std::string, std::string>> settings = {}) {
    engine::EngineConfig config;
    for (auto& [key, value] : settings) config.settings.Set(key, value);
    return config;
}

class NumbersMenu {
public:
    // Loads the wanted screen at once, so the first screen and its launch settings are passed
    // over. Screen 1 is the menu and 3 the parents' screen.
    explicit NumbersMenu(engine::EngineConfig config = Config(), int screen = 1) : world(std::move(config)) {
        core::GameData::Reset();
        content::Install(world.engine(), "numbers");
        world->LoadScreen(screen);
        world.Frames(2);
    }

    // Looks at each root's own name and then below it, hidden objects included, and returns the
    // first match or null. Names used more than once, such as the digits on the several gates,
    // must be looked up under their own parent, as TapDigit does.
    engine::GameObject* Object(std::string_view name) {
        for (const auto& root : world->roots())
            if (auto* found = root->name() == name ? root.get() : root->FindDeep(name)) return found;
        return nullptr;
    }
    // A missing object counts as not shown, so a negative check does not prove that the object
    // exists.
    bool Shown(std::string_view name) {
        auto* object = Object(name);
        return object && object->activeInHierarchy();
    }
    void Tap(std::string_view name) {
        auto* object = Object(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }
    // Goes through the root canvas to a screen point, so the tap meets whatever lies there rather
    // than calling the button directly.
    void Tap(engine::GameObject& object) {
        auto* canvas = object.GetComponentInParent<engine::Canvas>();
        testing_support::Tap(world, canvas->rootCanvas().WorldToScreen(object.transform().position().xy()));
    }
    // A digit on the pad of the gate.
    void TapDigit(std::string_view gate, char digit) { Tap(*Object(gate)->FindDeep(std::string(1, digit))); }
    ui::ParentalCalculator& Gate(std::string_view name) { return *Object(name)->GetComponent<ui::ParentalCalculator>(); }
    // The guarded button, then the right answer on its gate, and the flash.
    void Through(std::string_view button, std::string_view gate) {
        Tap(button);
        // Stops before any digit is tapped if the gate did not open. It leaves only this helper,
        // so tests check the outcome for themselves.
        ASSERT_TRUE(Gate(gate).isOpen()) << gate;
        for (char digit : Gate(gate).answer()) TapDigit(gate, digit);
        world.Seconds(2);
        world.Frames(2);
    }
    std::string Text(std::string_view name) { return Object(name)->GetComponent<engine::Text>()->text; }
    core::AudioManager& Audio() { return *numbers::NumberloopGameManager::Instance()->audioManager(); }

    TestWorld world;
};

TEST(NumbersMenu, PlayHandsOverToTheIntroThreeQuartersOfASecondAfterTheTapAndOnlyOnce) {
    NumbersMenu m;
    m.Tap("PlayButton");
    const double tapped = m.world->time();
    m.world.Seconds(0.3);
    // This tap must neither start a second hand-over nor restart the wait. With a delay of 0.75 s
    // a restart would move the change to about 1.05 s, well after the check at about 0.8 s.
    m.Tap("PlayButton");  // a second tap while the first one waits
    // Checks each frame until 0.05 s before the change is due, so that an early hand-over fails at
    // the frame where it happens. The 0.1 s after the loop then steps over the due time.
    while (m.world->time() < tapped + parents::MainMenu::kIntroDelay - 0.05) {
        ASSERT_TRUE(m.Shown("MainMenuObjects"));
        ASSERT_FALSE(m.Shown("IntroObjects"));
        m.world.Frame();
    }
    m.world.Seconds(0.1);
    EXPECT_TRUE(m.Shown("IntroObjects"));
    EXPECT_FALSE(m.Shown("MainMenuObjects"));
    EXPECT_FALSE(m.Object("MainMenu")->GetComponent<parents::MainMenu>()->handingOver());
}

TEST(NumbersMenu, ThePlayButtonPlaysItsTapSoundOnTheTap) {
    NumbersMenu m;
    const auto* tap = m.Audio().GetSFX("playTap");
    ASSERT_NE(tap, nullptr);
    EXPECT_GT(tap->length, 0.f);
    auto* player = m.Object("MainMenu")->GetComponent<engine::AudioSource>();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->isPlaying());
    m.Tap("PlayButton");
    EXPECT_EQ(player->clip(), tap);
    EXPECT_TRUE(player->isPlayingClip());
    // Just past the end of the sound, where a looping player would still be playing.
    m.world.Seconds(tap->length + 0.05);
    EXPECT_FALSE(player->isPlaying());  // once, not looping
}

// The button shown is the action on offer: mute while the music plays, unmute while it is silent.
// The trip to screen 3 and back loads the menu anew, so its buttons must take their state from the
// audio manager, which keeps it.
TEST(NumbersMenu, TheMusicSwitchKeepsItsStateAcrossScreens) {
    NumbersMenu m;
    EXPECT_TRUE(m.Shown("MuteMusicButton"));
    EXPECT_FALSE(m.Shown("UnmuteMusicButton"));
    m.Tap("MuteMusicButton");
    EXPECT_TRUE(m.Audio().BGMMuted());
    EXPECT_TRUE(m.Shown("UnmuteMusicButton"));
    EXPECT_FALSE(m.Shown("MuteMusicButton"));
    m.world->LoadScreen(3);
    m.world.Frames(2);
    m.world->LoadScreen(1);
    m.world.Frames(2);
    EXPECT_TRUE(m.Audio().BGMMuted());
    EXPECT_TRUE(m.Shown("UnmuteMusicButton"));
    EXPECT_FALSE(m.Shown("MuteMusicButton"));
    m.Tap("UnmuteMusicButton");
    EXPECT_FALSE(m.Audio().BGMMuted());
    EXPECT_TRUE(m.Shown("MuteMusicButton"));
}

TEST(NumbersMenu, ShowsTheTitleAndProgressButtonHidesMoreGamesAndLabelsTheParentsButton) {
    NumbersMenu m;
    EXPECT_TRUE(m.Shown("FullTitle"));
    EXPECT_TRUE(m.Shown("ProgressButton"));
    EXPECT_FALSE(m.Shown("MoreGamesButton"));
    EXPECT_EQ(m.Text("ParentsLabel"), m.world->localization().Get("PARENTS", "Numberloop"));
    // Rules out a lookup that merely gives back its key, which the comparison above would accept.
    EXPECT_NE(m.Text("ParentsLabel"), "PARENTS");
}

TEST(NumbersMenu, TheLanguageMenuSitsBehindItsGateAndRelabelsTheMenu) {
    NumbersMenu m;
    m.Tap("FlagButton");
    EXPECT_TRUE(m.Gate("FlagCalculator").isOpen());
    // Leaving the gate by the back key must not count as passing it, so the language menu stays
    // hidden until the full answer is given below.
    m.world->events().BackKey();
    m.world.Frame();
    EXPECT_FALSE(m.Shown("LanguageMenu"));
    m.Through("FlagButton", "FlagCalculator");
    ASSERT_TRUE(m.Shown("LanguageMenu"));
    m.Tap("LanguageFI");
    EXPECT_EQ(m.world->localization().language(), "FI");
    EXPECT_FALSE(m.Shown("LanguageMenu"));
    // Written out in Finnish instead of looked up, so the check does not depend on the same lookup
    // that filled the label.
    EXPECT_EQ(m.Text("ParentsLabel"), "Vanhemmille");
    EXPECT_EQ(m.Text("MoreGamesLabel"), "Lisää pelejä");
    // The intro is not on show at this point, yet its labels must follow the new language too,
    // since the play button leads there without loading another screen.
    auto* intro = m.Object("IntroCanvas")->GetComponent<numbers::IntroScreen>();
    EXPECT_EQ(intro->easyButtonLabel->text, m.world->localization().Get("LEVEL1", "Numberloop"));
}

TEST(NumbersMenu, TheParentsButtonOpensScreenThreeBehindItsGateAndItsMenuButtonComesBack) {
    NumbersMenu m;
    m.Tap("ParentsButton");
    // A single digit that must not open the screen by itself; two seconds later the menu is still
    // the current screen.
    m.TapDigit("ParentsCalculator", '1');
    m.world.Seconds(2);
    EXPECT_EQ(m.world->currentScreen(), 1);
    // Closed first, so that Through begins with a tap on the parents' button and a newly opened
    // gate.
    m.Gate("ParentsCalculator").Close();
    m.Through("ParentsButton", "ParentsCalculator");
    ASSERT_EQ(m.world->currentScreen(), 3);
    EXPECT_FALSE(m.Shown("AbcModeButton"));
    EXPECT_FALSE(m.Shown("PhonicModeButton"));
    EXPECT_EQ(m.Text("AboutGameText"), m.world->localization().Get("PARENTS_THEGAME_BTN", "Numberloop"));
    auto* buttons = m.Object("ParentsScreen")->GetComponent<parents::ParentsButtons>();
    // Called directly, because the button itself is hidden on this screen.
    buttons->PressPhonicButton();  // the numbers game has no phonic mode
    // Asks for an existing manager only: the press must not bring the letters game's manager to
    // life within the numbers game.
    EXPECT_EQ(letters::GameManager::Existing(), nullptr);
    m.Tap("MenuButton");
    m.world.Frames(2);
    EXPECT_EQ(m.world->currentScreen(), 1);
}

// The character sits in the locomotive's cab, as on the game's train: behind the cab's front,
// in front of its back wall.
TEST(NumbersMenu, TheParentsScreenShowsTheCharacterInTheLocomotivesCab) {
    NumbersMenu m(Config(), 3);
    auto* locomotive = m.Object("Locomotive");
    ASSERT_NE(locomotive, nullptr);
    EXPECT_TRUE(locomotive->activeInHierarchy());
    std::vector<std::string> parts;
    for (const auto& child : locomotive->children()) parts.push_back(child->name());
    // Comparing the whole list fixes both the order and the number of children. Order matters
    // because later children are drawn over earlier ones: Cab has to follow Tobbu to cover him.
    EXPECT_EQ(parts, (std::vector<std::string>{"Chimney", "Tobbu", "Cab"})) << "the cab's front is drawn over him";
    auto* tobbu = locomotive->Find("Tobbu");
    // The first match on the whole screen has to be the very object found in the locomotive.
    EXPECT_EQ(m.Object("Tobbu"), tobbu) << "no second character stands beside the train";
}

TEST(NumbersMenu, TheProgressAndMoreGamesGatesOpenTheirExactLinks) {
    testing_support::LogCapture log;
    // The addresses are given as settings, since without them the buttons show a notice instead of
    // opening a link.
    NumbersMenu m(Config({{"statisticsUrl", "http://127.0.0.1:9"}, {"contentServer", "http://127.0.0.1:9"}, {"appId", "numberloop"}}));
    m.Through("ProgressButton", "ProgressTrackerCalculator");
    EXPECT_TRUE(log.Contains("Open link: " + numbers::NumberloopGameManager::Instance()->GetProgressTrackerLink()));
    // The more-games button is hidden by the menu; its gate and action stay wired.
    m.Object("MoreGamesButton")->SetActive(true);
    m.Through("MoreGamesButton", "MoreGamesCalculator");
    // Spelled out in full to fix each part: the address comes from contentServer, the id from
    // appId, and the language is in lower case.
    const std::string moreGames = "Open link: http://127.0.0.1:9/moregames/index.html?id=numberloop&l=en&m=play&g=&isA=A";
    EXPECT_TRUE(log.Contains(moreGames));
    // The second pass runs in Finnish but must still open the link made in English. The log covers
    // the whole test, so no l=fi may turn up anywhere in it.
    m.world->localization().SetLanguage("FI");
    m.Through("MoreGamesButton", "MoreGamesCalculator");
    EXPECT_FALSE(log.Contains("l=fi"));  // the link keeps the language of its first use
}

TEST(NumbersMenu, WithoutAnAddressTheProgressAndRateButtonsSayWhyNothingOpens) {
    const struct {
        int screen;
        const char* button;
        const char* gate;  // none: the button acts at once
        const char* setting;
    } cases[] = {{1, "ProgressButton", "ProgressTrackerCalculator", "statisticsUrl"},
                 {3, "LikeTheAppButton", nullptr, "rateAppLink"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new capture for each case, so that lines from the previous button cannot affect the
        // check for an opened link.
        testing_support::LogCapture log;
        NumbersMenu m(Config(), c.screen);
        EXPECT_FALSE(m.Shown("AddressNotice"));
        if (c.gate)
            m.Through(c.button, c.gate);
        else
            m.Tap(c.button);
        EXPECT_FALSE(log.Contains("Open link: "));
        ASSERT_TRUE(m.Shown("AddressNotice"));
        // The notice names the very setting that is lacking, statisticsUrl for the progress button
        // and rateAppLink for the rate button.
        EXPECT_EQ(m.Object("AddressNotice")->FindDeep("Text")->GetComponent<engine::Text>()->text, std::string("Nothing opens: no address is set for this yet (setting “") + c.setting + "”).");
        m.Tap("AddressNotice");
        EXPECT_FALSE(m.Shown("AddressNotice"));
    }
}

// Launches the same world twice. Preferences survive the restart, so openTimes goes on counting,
// whereas the back key is on again at each start and has to be switched off anew.
TEST(NumbersMenu, TheFirstScreenLogsTheLaunchSettingsAndCountsTheLaunchOnce) {
    TestWorld world;
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        LogCapture log;
        if (launch) world.Restart();
        ASSERT_TRUE(world->events().backKeyLeavesApp);
        content::Install(world.engine(), "numbers");
        world->LoadScreen(0);
        world.Frames(3);
        const std::string prefix = "quarn    A  W  A  K  E (   )    ";
        // The order is part of the check: the sleep timeout is logged as 0 and then as 60, which
        // is the value that stays.
        const std::vector<std::string> expected{prefix + "InitializeSettings", prefix + "timeout0", prefix + "timeout60",
                                                "openTimes is " + std::to_string(launch)};
        std::vector<std::string> seen;
        // Keeps only the launch lines, so other logging does not matter, while a repeated or
        // reordered launch line still fails the comparison.
        for (const auto& line : log.lines())
            if (line.starts_with("quarn") || line.starts_with("openTimes")) seen.push_back(line);
        EXPECT_EQ(seen, expected);
        // The log shows the count before this launch and the preference the count after it: 0 and
        // 1 the first time, 1 and 2 the second.
        EXPECT_EQ(world->preferences().GetInt("openTimes"), launch + 1);
        EXPECT_EQ(world->sleepTimeout, 60);
        EXPECT_FALSE(world->events().backKeyLeavesApp);
        EXPECT_EQ(world->targetFrameRate, 30);
        EXPECT_EQ(world->currentScreen(), 1);  // no settings: the splash passes on at once
        world->Quit();
    }
}

}  // namespace
