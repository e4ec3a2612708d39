// The numbers menu and its intro panel: the hand-over 0.75 s after play, the story, the play
// button's slides, the level buttons, the home button and a language switch.

#include "numbers/IntroScreen.h"
#include "numbers/IntroScreenButton.h"
#include "tests/numbers/RoundWorld.h"

#include "engine/text/Localization.h"

#include <gtest/gtest.h>

namespace numbers_tests {
namespace {

// Drives the menu screen headless and checks what a child meets between the first tap and the game
// screen. The constructor loads screen 0 and runs three frames, so each test begins on screen 1
// with the intro panel still closed. From there OpenIntro taps play and waits 0.8 s, just past the
// hand-over at 0.75 s but before the story's voice is heard. Objects are looked up by name below
// the Canvas at each call, closed ones too, and a name must exist there because the result is
// dereferenced.
class IntroWorld {
public:
    explicit IntroWorld(engine::EngineConfig config = {}) : rounds(std::move(config)) {
        rounds.engine().LoadScreen(0);
        rounds.world.Frames(3);  // screen 0 passes on to screen 1
    }
    engine::Engine& engine() { return rounds.engine(); }
    // The argument true lets the search reach inactive objects, which matters while the panel is
    // closed.
    numbers::IntroScreen& intro() { return *engine().FindObjectOfType<numbers::IntroScreen>(true); }
    engine::GameObject& Object(std::string_view name) {
        auto* root = engine().FindWithTag("Canvas");
        return *root->FindDeep(name);
    }
    // Taps play on the menu and waits for the hand-over.
    void OpenIntro() {
        rounds.Tap(Object("PlayButton"));
        rounds.world.Seconds(0.8);
    }
    RoundWorld rounds;
};

TEST(IntroScreen, OpensThreeQuartersOfASecondAfterPlayAndTellsTheStory) {
    IntroWorld world;
    ASSERT_EQ(world.engine().currentScreen(), 1);
    EXPECT_FALSE(world.Object("IntroObjects").activeSelf()) << "closed at creation";
    world.rounds.Tap(world.Object("PlayButton"));
    // The waits of 0.7 s and then 0.1 s bracket the hand-over at 0.75 s, so one that comes too
    // early fails as surely as one that comes too late.
    world.rounds.world.Seconds(0.7);
    EXPECT_FALSE(world.Object("IntroObjects").activeSelf());
    world.rounds.world.Seconds(0.1);
    EXPECT_TRUE(world.Object("IntroObjects").activeInHierarchy());
    EXPECT_FALSE(world.Object("MainMenuObjects").activeSelf());
    auto& voice = *world.intro().tobbuAudioSource;
    EXPECT_EQ(voice.clip(), world.rounds.driver().audioManager()->GetLanguageDependantAudioClip("startingstory"));
    EXPECT_FALSE(voice.isPlaying());
    // The clip is already set when the panel opens, but its playback starts later: silent 0.8 s
    // after the tap, heard by 1.35 s.
    world.rounds.world.Seconds(0.55);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_EQ(world.intro().introText->text, world.engine().localization().Get("INTRODUCTION_CONTENT_PLAY", "Numberloop"));
}

TEST(IntroScreen, PlaySlidesTheButtonsAndAsksForALevelOnce) {
    IntroWorld world;
    world.OpenIntro();
    auto& play = world.Object("IntroPlayButton");
    auto& easy = world.Object("EasyButton");
    // The slide is relative to where the layout put the buttons, so both heights are read before
    // the tap.
    const float playY = play.transform().localPosition.y;
    const float easyY = easy.transform().localPosition.y;
    world.rounds.Tap(play);
    world.rounds.world.Seconds(1.0);
    EXPECT_FLOAT_EQ(play.transform().localPosition.y, playY - 350);
    EXPECT_FLOAT_EQ(easy.transform().localPosition.y, easyY + 350);
    EXPECT_FLOAT_EQ(world.Object("HardButton").transform().localPosition.x, 520) << "x never changes";
    EXPECT_EQ(world.intro().introText->text, "Choose a level!");
    auto& voice = *world.intro().tobbuAudioSource;
    EXPECT_EQ(voice.clip(), world.rounds.driver().audioManager()->GetLanguageDependantAudioClip("chooselevel"));
    // A second tap on the (moved) button does nothing more.
    world.rounds.Tap(play);
    // A full second is enough for another slide to finish, which would show as playY - 700.
    world.rounds.world.Seconds(1.0);
    EXPECT_FLOAT_EQ(play.transform().localPosition.y, playY - 350);
}

TEST(IntroScreen, WhileTheStoryPlaysOnlyThePlayButtonShowsAndOnceUsedItGoes) {
    IntroWorld world;
    world.OpenIntro();
    auto& play = world.Object("IntroPlayButton");
    const auto levels = {"EasyButton", "MediumButton", "HardButton"};
    EXPECT_TRUE(play.activeInHierarchy());
    for (const char* level : levels) EXPECT_FALSE(world.Object(level).activeInHierarchy()) << level;
    world.rounds.Tap(play);
    // One frame after the tap both groups are visible, because the play button is hidden at the
    // end of its slide and not at its start.
    world.rounds.world.Frames(1);
    for (const char* level : levels) EXPECT_TRUE(world.Object(level).activeInHierarchy()) << level << " slides in";
    EXPECT_TRUE(play.activeInHierarchy()) << "still sliding away";
    world.rounds.world.Seconds(1.0);
    EXPECT_FALSE(play.activeInHierarchy());
    for (const char* level : levels) EXPECT_TRUE(world.Object(level).activeInHierarchy()) << level;
}

TEST(IntroScreen, ASlideEndsExactly350AwayWithALongFrame) {
    IntroWorld world;
    world.OpenIntro();
    auto& easy = world.Object("EasyButton");
    const float start = easy.transform().localPosition.y;
    // Calling OnClick directly keeps the frames of a simulated tap out of the slide, so the long
    // steps below are its whole motion.
    world.engine().FindObjectOfType<numbers::IntroScreenButton>()->OnClick();
    world.engine().Step(0.3);  // 120 units a frame: 120, 240, 360 would overshoot
    world.engine().Step(0.3);
    // The slide runs at 400 units a second and has 350 - 240 = 110 left here, less than the 120 of
    // a full step, so this step must be cut short.
    world.engine().Step(0.3);
    EXPECT_FLOAT_EQ(easy.transform().localPosition.y, start + 350);
    world.engine().Step(0.3);
    EXPECT_FLOAT_EQ(easy.transform().localPosition.y, start + 350);
}

TEST(IntroScreen, ALevelButtonSetsTheDifficultyAndOpensTheGame) {
    IntroWorld world;
    world.OpenIntro();
    world.rounds.Tap(world.Object("IntroPlayButton"));
    // At 400 units a second the 350 units take 0.875 s, so the level button is at rest when it is
    // tapped.
    world.rounds.world.Seconds(1.0);
    world.rounds.Tap(world.Object("MediumButton"));
    world.rounds.world.Frames(2);
    EXPECT_EQ(world.engine().currentScreen(), 2);
    EXPECT_EQ(world.rounds.driver().gameDifficulty(), GameDifficulty::Medium);
    // RoundWorld registers probes under the task paths, so the first task is a ProbeTask that kept
    // the name of the initialiser the round called.
    EXPECT_EQ(dynamic_cast<ProbeTask*>(world.rounds.driver().currentTask())->initializer, "InitializeXShapesTask");
}

TEST(IntroScreen, HomeShowsTheMenuAgainAndStopsTheStory) {
    IntroWorld world;
    world.OpenIntro();
    // The voice is playing by now, 1.4 s after the tap, without which the last check would prove
    // nothing.
    world.rounds.world.Seconds(0.6);
    world.rounds.Tap(world.Object("HomeButton"));
    EXPECT_TRUE(world.Object("MainMenuObjects").activeSelf());
    EXPECT_FALSE(world.Object("IntroObjects").activeSelf());
    EXPECT_FALSE(world.intro().tobbuAudioSource->isPlaying());
}

TEST(IntroScreen, ALanguageSwitchChangesItsTextsAndItsStory) {
    IntroWorld world;
    world.OpenIntro();
    // No frame runs after the switch, so the texts and the clip must change within this call.
    world.engine().localization().SetLanguage("FI");
    EXPECT_EQ(world.intro().introText->text, world.engine().localization().Get("INTRODUCTION_CONTENT_PLAY", "Numberloop"));
    EXPECT_EQ(world.intro().easyButtonLabel->text, "Taso 1");
    ASSERT_NE(world.intro().tobbuAudioSource->clip(), nullptr);
    EXPECT_EQ(world.intro().tobbuAudioSource->clip()->name, "startingstory_FI");
}

TEST(IntroScreen, OnAScreenAtLeast2Point15WideTheHomeButtonMovesToTheEdge) {
    for (const auto& [width, moves] : std::vector<std::pair<int, bool>>{{2322, true}, {2400, true}, {1920, false}}) {
        engine::EngineConfig config;
        config.screenWidth = width;  // 2322 / 1080 is 2.15
        IntroWorld world(config);
        auto& home = world.Object("HomeButton");
        // Read before the panel opens, since opening is what moves the button on a wide screen.
        const float before = home.transform().position().x;
        world.OpenIntro();
        // The target is a twentieth of the width in from the left edge, in whole units: 2400 gives
        // -1200 + 120 = -1080 from the canvas centre, 2322 gives -1161 + 116 = -1045.
        const float expected = world.Object("IntroCanvas").transform().position().x - static_cast<float>(width / 2) +
                               static_cast<float>(width / 20);
        if (moves) EXPECT_FLOAT_EQ(home.transform().position().x, expected) << width;
        else EXPECT_FLOAT_EQ(home.transform().position().x, before) << width;
    }
}

}  // namespace
}  // namespace numbers_tests
