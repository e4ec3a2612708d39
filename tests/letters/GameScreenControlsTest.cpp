// The game screen's shared controls, tapped through the event system: the pause button and
// menu (continue, music, home) and the repeat button.

#include "tests/letters/LettersWorld.h"

#include "core/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace letters_tests {
namespace {

// Every test begins on the Easy game screen in a world of its own. Input goes through `world.Tap`,
// so a button that is hidden or covered fails here as it would for a player, while time moves only
// when a test asks the inner `world.world` for frames or seconds.
class GameScreenControls : public ::testing::Test {
protected:
    void SetUp() override { world.StartGame(GameDifficulty::Easy); }

    engine::GameObject* Find(std::string_view name) { return world.engine().Find(name); }
    // Takes "found" to mean "visible": this relies on Find passing over inactive objects, so a
    // hidden panel gives null.
    bool Shown(std::string_view name) { return Find(name) != nullptr; }
    const engine::AudioClip* Clip() { return world.engine().resources().LoadClip("Audio/Letterloop/SFX/kaskuus"); }
    // The task's player, silenced, with a description to speak.
    engine::AudioSource& Silent(ProbeTask& task) {
        // A repeat needs a clip to play, so the task gets one first. Stopping the player then
        // makes a later isPlaying() proof of the repeat itself and not of sound left from the
        // task's start.
        task.taskDescriptionAudio = Clip();
        task.audioSource->Stop();
        return *task.audioSource;
    }

    LettersWorld world;
};

TEST_F(GameScreenControls, PauseOpensTheMenuWithItsClickAndContinueClosesIt) {
    auto* screen = Find("PauseScreen");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Shown("BG"));
    EXPECT_FALSE(Shown("PauseImage"));
    world.Tap("PauseButton");
    auto* click = Find("PauseButton")->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(click->clip());
    EXPECT_EQ(click->clip()->name, "kaskuus");
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(Shown("BG"));
    EXPECT_TRUE(Shown("PauseImage"));
    EXPECT_TRUE(screen->GetComponent<engine::Animator>()->GetBool("Appear"));
    // The panel fades in, so its alpha is read only after the animation has had half a second to
    // reach 1.
    world.world.Seconds(0.5);
    EXPECT_NEAR(screen->GetComponent<engine::CanvasGroup>()->alpha, 1.0f, 0.01f);

    // The backdrop keeps touches away from the task; the game goes on underneath.
    const auto hits = world.engine().events().RaycastAll({60, 60});
    // An assertion and not an expectation, because front() on an empty hit list would be
    // undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->name(), "BG");

    // Closing has two stages. The Appear flag drops on the tap, but the backdrop and panel stay
    // active until the disappear animation ends, which 0.4 seconds must cover.
    world.Tap("ContinueButton");
    EXPECT_FALSE(screen->GetComponent<engine::Animator>()->GetBool("Appear"));
    EXPECT_TRUE(Shown("BG")) << "hidden by the disappear animation's end";
    world.world.Seconds(0.4);
    EXPECT_FALSE(Shown("BG"));
    EXPECT_FALSE(Shown("PauseImage"));
}

TEST_F(GameScreenControls, ThePausePanelNamesItselfAndEveryIconUnderIt) {
    world.Tap("PauseButton");
    world.world.Seconds(0.5);
    const auto& localization = world.engine().localization();
    auto* title = Find("PausedText");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, localization.Get("PAUSED", "Letterloop"));
    const std::pair<const char*, const char*> icons[] = {
        {"ContinueButton", "PAUSE_CONTINUE"}, {"HomeButton", "PAUSE_HOME"}, {"MusicButton", "PAUSE_MUSIC"}};
    for (const auto& [button, key] : icons) {
        auto* icon = Find(button);
        auto* label = Find(std::string(button) + "Label");
        ASSERT_TRUE(icon && label) << button;
        const auto& text = label->GetComponent<engine::Text>()->text;
        EXPECT_EQ(text, localization.Get(key, "Letterloop")) << button;
        // The equality above would also hold if both sides fell back to the key, so the text must
        // differ from the key as well.
        EXPECT_NE(text, key) << button << ": the label's text is missing from the table";
        const auto& i = icon->transform();
        const auto& l = label->transform();
        EXPECT_NEAR(l.localPosition.x, i.localPosition.x, 1) << button << ": the label stands under its icon";
        // Compares the label's top edge with the icon's bottom edge, each taken as the centre plus
        // or minus half the height, with y growing upwards. An icon 100 high at y 0 ends at -50,
        // so a label 40 high must have its centre at -70 or lower.
        EXPECT_LE(l.localPosition.y + l.size.y / 2, i.localPosition.y - i.size.y / 2) << button << ": the label overlaps its icon";
    }
}

TEST_F(GameScreenControls, ThePauseMenuOpensOverFireworksMadeAfterTheLayout) {
    // Lighting the fireworks after the layout gives them a later place among the canvas children
    // than the pause screen, so the menu has to move itself forward when it opens.
    world.driver().IgniteFireworks();
    auto* fireworks = world.driver().fireworks();
    auto* screen = Find("PauseScreen");
    ASSERT_TRUE(fireworks && screen);
    // Sibling indices can be compared only under one parent.
    ASSERT_EQ(fireworks->parent(), screen->parent());
    EXPECT_GT(fireworks->siblingIndex(), screen->siblingIndex());
    world.Tap("PauseButton");
    EXPECT_GT(screen->siblingIndex(), fireworks->siblingIndex()) << "drawn later, so on top";
}

TEST_F(GameScreenControls, TheMusicButtonFlipsTheMuteAndShowsTheNewState) {
    auto* audio = world.driver().audioManager();
    ASSERT_FALSE(audio->BGMMuted());
    // The menu is still closed, so the button is reached through its screen with FindDeep instead
    // of the global Find. The picture pointer then serves for both states.
    auto* picture = Find("PauseScreen")->FindDeep("MusicButton")->GetComponent<engine::Image>();
    EXPECT_EQ(picture->sprite->name, "MusicOn");
    // The button can be tapped only with the menu open, so the menu is opened and given time to
    // appear.
    world.Tap("PauseButton");
    world.world.Seconds(0.5);
    world.Tap("MusicButton");
    EXPECT_TRUE(audio->BGMMuted());
    EXPECT_EQ(picture->sprite->name, "MusicOff");
    world.Tap("MusicButton");
    EXPECT_FALSE(audio->BGMMuted());
    EXPECT_EQ(picture->sprite->name, "MusicOn");
}

TEST_F(GameScreenControls, HomeLeavesTheGameForTheMenuAndANewGameStartsAfresh) {
    auto& driver = world.driver();
    // Earns 4 points, so the round score has something to lose and the total something to keep.
    // The 1.1 seconds let the one-second move finish before the pause.
    world.Task(0)->OnCorrectAnswer();
    world.world.Seconds(1.1);
    world.Tap("PauseButton");
    world.world.Seconds(0.5);
    world.Tap("HomeButton");
    world.world.Frame();
    EXPECT_EQ(world.engine().currentScreen(), 0);
    EXPECT_TRUE(driver.taskListInUse().empty());
    EXPECT_EQ(driver.currentTaskIndex(), -1);
    EXPECT_EQ(driver.RoundScore, 0);
    EXPECT_EQ(driver.TotalScore, 4) << "the long-term counters stay";

    // A second game in the same engine must build a new list of 11 tasks at the new difficulty.
    // The start count of 1 shows that its first task was started exactly once.
    world.Tap("MediumButton");
    world.world.Frames(2);
    EXPECT_EQ(world.engine().currentScreen(), 1);
    EXPECT_EQ(driver.gameDifficulty(), GameDifficulty::Medium);
    EXPECT_EQ(driver.taskListInUse().size(), 11u);
    EXPECT_EQ(world.Task(0)->starts, 1);
}

TEST_F(GameScreenControls, RepeatSpeaksTheCurrentDescriptionExceptDuringAMove) {
    auto& player = Silent(*world.Task(0));
    world.Tap("RepeatButton");
    EXPECT_TRUE(player.isPlaying());

    world.Task(0)->OnCorrectAnswer();
    // The answer has already made task 1 the current one, so a repeat that got through during the
    // move would sound on this player.
    auto& next = Silent(*world.Task(1));
    world.Tap("RepeatButton");  // not interactable while the train travels
    EXPECT_FALSE(next.isPlaying());
    world.world.Seconds(1.1);
    // Task 1 has been started by its arrival, so its player is silenced again before the tap.
    // `next` still refers to the same player.
    Silent(*world.Task(1));
    world.Tap("RepeatButton");
    EXPECT_TRUE(next.isPlaying());
}

TEST_F(GameScreenControls, AMemoryTaskNeverRepeatsItsDescription) {
    auto& memory = *world.Task(3);
    ASSERT_EQ(memory.GetTaskType(), LetterloopTaskType::MemoryTask);
    auto& player = Silent(memory);
    // Called directly and not through the button, because the memory task at index 3 is not the
    // current one.
    memory.RepeatTaskDescriptionAudio();
    EXPECT_FALSE(player.isPlaying());
    // The control case: the same setup and the same direct call do speak for a which-letter task,
    // so the silence above comes from the task's type.
    auto& which = Silent(*world.Task(0));
    world.Task(0)->RepeatTaskDescriptionAudio();
    EXPECT_TRUE(which.isPlaying());
}

}  // namespace
}  // namespace letters_tests
