// The letters build's parents' page over its menu: behind the gate, its texts, exactly one
// mode button in English and Finnish and none elsewhere, the mode switch reaching the progress
// file, and the back button's place on very wide screens.

#include "content/Registry.h"
#include "core/GameData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "letters/GameManager.h"
#include "letters/ProgressFile.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"
#include "ui/gate/ParentalCalculator.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestWorld;

// Starts the letters build on its first screen and works the parents' page by screen taps, as a
// user would. ParentsPage resets the shared game data, installs the content and loads the screen;
// Open then answers the gate, after which tests check which objects are shown. Language and screen
// size are fixed in the configuration, so a test that varies them builds a new ParentsPage for
// each case.
engine::EngineConfig Config(std::string language, int width = 1920, int height = 1080) {
    engine::EngineConfig config;
    config.language = std::move(language);
    config.screenWidth = width;
    config.screenHeight = height;
    return config;
}

class ParentsPage {
public:
    explicit ParentsPage(engine::EngineConfig config = Config("EN")) : world(std::move(config)) {
        core::GameData::Reset();
        content::Install(world.engine(), "letters");
        world->LoadScreen(0);
        world.Frames(2);
    }

    engine::GameObject& Root() { return *world->Find("ParentsCanvas"); }
    engine::GameObject* Page() { return Root().FindDeep("ParentsPage"); }
    ui::ParentalCalculator& Gate() { return *Root().FindDeep("ParentsGate")->GetComponent<ui::ParentalCalculator>(); }
    // Turns the object's position into a screen point through its root canvas, so the tap takes
    // the ordinary input path and can be caught by something lying on top. The assertion returns
    // from Tap alone; the calling test runs on.
    void Tap(std::string_view name) {
        auto* object = Root().FindDeep(name);
        ASSERT_NE(object, nullptr) << name;
        auto* canvas = object->GetComponentInParent<engine::Canvas>();
        testing_support::Tap(world, canvas->rootCanvas().WorldToScreen(object->transform().position().xy()));
    }
    void Type(const std::string& digits) {
        for (char digit : digits) Tap(std::string_view(&digit, 1));
    }
    // Through the gate, as a grown-up does.
    void Open() {
        Tap("ParentsButton");
        // The answer is read after the button tap, when the gate is open with its question.
        Type(Gate().answer());
        world.Seconds(2);
        world.Frames(2);
    }
    // False for a hidden object and for a missing one alike, so a check that something is not
    // shown also passes if its name is nowhere on the canvas.
    bool Shown(std::string_view name) {
        auto* object = Root().FindDeep(name);
        return object && object->activeInHierarchy();
    }
    std::string Text(std::string_view name) { return Root().FindDeep(name)->GetComponent<engine::Text>()->text; }

    TestWorld world;
};

// Tries the gate three ways in one world: a wrong answer, the back key, then the right answer.
// Only the last may show the page, and both ways of leaving the gate must clear the popup flag.
TEST(LettersParentsPage, OpensOnlyBehindTheGate) {
    ParentsPage p;
    EXPECT_TRUE(p.Shown("ParentsButton"));
    EXPECT_FALSE(p.Shown("ParentsPage"));
    p.Tap("ParentsButton");
    EXPECT_TRUE(p.Gate().isOpen());
    // One more than the right answer is wrong for any question. It may have an extra digit: for 9
    // the taps are 1 and 0.
    p.Type(std::to_string(std::stoi(p.Gate().answer()) + 1));
    p.world.Seconds(3);
    EXPECT_FALSE(p.Shown("ParentsPage"));
    p.world->events().BackKey();
    p.world.Frame();
    EXPECT_FALSE(p.Gate().isOpen());
    EXPECT_FALSE(core::GameData::GetIsPopup());
    EXPECT_FALSE(p.Shown("ParentsPage"));
    p.Open();
    EXPECT_TRUE(p.Shown("ParentsPage"));
    EXPECT_FALSE(core::GameData::GetIsPopup());
}

TEST(LettersParentsPage, ShowsItsTextsInTheLettersSectionWithTheAboutUsTextClosed) {
    ParentsPage p(Config("FI"));
    p.Open();
    const auto& localization = p.world->localization();
    const std::pair<const char*, const char*> texts[] = {
        {"AboutGameText", "PARENTS_THEGAME_BTN"},     {"QuarnText", "PARENTS_ABOUTUS_BTN"},
        {"LikeTheAppText", "PARENTS_LIKETHEAPP_BTN"}, {"About", "PARENTS_THEGAME_CONTENT"},
        {"PhonicTextON", "PARENTS_PHONICON_LABEL"},   {"PhonicTextOFF", "PARENTS_PHONICOFF_LABEL"},
        {"Quarn", "PARENTS_ABOUTUS_CONTENT"}};
    for (const auto& [object, key] : texts) {
        EXPECT_EQ(p.Text(object), localization.Get(key, "Letterloop")) << object;
        // Needed beside the check above: if a key had no text and the lookup gave back the key
        // itself, both sides of that check would agree.
        EXPECT_NE(p.Text(object), key) << object;
    }
    EXPECT_TRUE(p.Shown("About"));
    // Its text was compared above while it was hidden, because the search by name also finds
    // inactive objects.
    EXPECT_FALSE(p.Shown("Quarn"));
    p.Tap("QuarnButton");
    EXPECT_TRUE(p.Shown("Quarn"));
    EXPECT_FALSE(p.Shown("About"));
}

TEST(LettersParentsPage, ShowsExactlyTheButtonOfTheCurrentModeInEnglishAndFinnishAndNoneElsewhere) {
    struct Case {
        const char* language;
        bool phonic;
        bool abcShown, phonicShown;
    };
    const Case cases[] = {{"EN", false, true, false}, {"EN", true, false, true}, {"FI", true, false, true},
                          {"FI", false, true, false}, {"RU", false, false, false}, {"JA", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.phonic ? " phonic" : " abc"));
        ParentsPage p(Config(c.language));
        auto* driver = letters::GameManager::Instance();
        // The mode can only be toggled, so it is switched just when it differs from the case, and
        // before the page is opened.
        if (driver->phonicMode() != c.phonic) driver->TogglePhonicMode();
        p.Open();
        EXPECT_EQ(p.Shown("AbcModeButton"), c.abcShown);
        EXPECT_EQ(p.Shown("PhonicModeButton"), c.phonicShown);
    }
}

// Follows the mode through a whole cycle: switched by the button, written to the file, read by a
// second launch and switched back. The button shown names the current mode, so tapping
// AbcModeButton turns phonic mode on.
TEST(LettersParentsPage, TheModeButtonTogglesPhonicModeAndTheProgressFileKeepsIt) {
    ParentsPage p(Config("FI"));
    p.Open();
    auto* driver = letters::GameManager::Instance();
    ASSERT_FALSE(driver->phonicMode());
    p.Tap("AbcModeButton");
    EXPECT_TRUE(driver->phonicMode());
    EXPECT_TRUE(p.Shown("PhonicModeButton"));
    EXPECT_FALSE(p.Shown("AbcModeButton"));
    // The file is read only after quitting. The driver pointer is still used for its path here,
    // but not after the restart, where Instance() is asked again.
    p.world->Quit();
    letters::ProgressValues stored;
    ASSERT_EQ(letters::ReadProgress(driver->progressFilePath(), stored).result, letters::ProgressRead::Loaded);
    EXPECT_TRUE(stored.phonicMode);

    // A restart needs the content installed and the screen loaded anew, as the constructor did for
    // the first launch.
    p.world.Restart();
    content::Install(p.world.engine(), "letters");
    p.world->LoadScreen(0);
    p.world.Frames(2);
    p.Open();
    EXPECT_TRUE(letters::GameManager::Instance()->phonicMode());
    EXPECT_TRUE(p.Shown("PhonicModeButton"));
    p.Tap("PhonicModeButton");
    EXPECT_FALSE(letters::GameManager::Instance()->phonicMode());
    EXPECT_TRUE(p.Shown("AbcModeButton"));
}

TEST(LettersParentsPage, FromAnAspectOfTwoPointOneFiveTheBackButtonMovesToTheLeftEdge) {
    struct Case {
        int width, height;
        bool moves;
    };
    // The first two sizes stand on either side of the limit: 2150 by 1000 is 2.15 and moves, 2140
    // by 1000 is 2.14 and does not. The others are about 2.22 and 1.78.
    const Case cases[] = {{2150, 1000, true}, {2140, 1000, false}, {2400, 1080, true}, {1920, 1080, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ParentsPage p(Config("EN", c.width, c.height));
        // Taken before the page opens, so that the narrower screens can show that opening left the
        // button alone.
        const float before = p.Root().FindDeep("MenuButton")->transform().position().x;
        p.Open();
        auto& canvas = *p.world->Find("Canvas")->GetComponent<engine::Canvas>();
        const float x = p.Root().FindDeep("MenuButton")->transform().position().x;
        if (c.moves) {
            // Whole-number pixels from the centre, divided by the scale factor to give canvas
            // units. At a width of 2150 that is -1075 + 71 = -1004, since 2150 / 30 is cut to 71.
            const float expected = p.world->Find("Canvas")->transform().position().x +
                                   static_cast<float>(-(c.width / 2) + c.width / 30) / canvas.scaleFactor();
            EXPECT_FLOAT_EQ(x, expected);
            // The same place seen from the screen: 71 pixels from the left edge at a width of
            // 2150, 80 at 2400.
            EXPECT_NEAR(canvas.WorldToScreen({x, 0}).x, static_cast<float>(c.width / 30), 1.0f);
        } else {
            EXPECT_FLOAT_EQ(x, before);
        }
    }
}

}  // namespace
