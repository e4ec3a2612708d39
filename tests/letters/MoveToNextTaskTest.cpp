// The train's move from task to task on a 2400-pixel screen: the task holder's eased scroll,
// the repeat button locked for its length, and the task left behind deactivated at its end.

#include "tests/letters/LettersWorld.h"

#include "core/BackgroundMover.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace letters_tests {
namespace {

// The task distance follows the screen width here, so 2400 pixels give round figures for the
// scroll positions.
engine::EngineConfig WideScreen() {
    engine::EngineConfig config;
    config.screenWidth = 2400;
    config.screenHeight = 1080;
    return config;
}

TEST(MoveToNextTask, ScrollsOneTaskDistanceInOneSecondThenSwapsTheTasks) {
    LettersWorld world("EN", WideScreen());
    world.StartGame(GameDifficulty::Hard);
    auto& driver = world.driver();
    ASSERT_EQ(driver.TaskDistance, 2400);
    auto* holder = world.engine().Find("TaskHolder");
    auto* repeat = world.engine().Find("RepeatButton")->GetComponent<engine::Button>();
    auto& first = *world.Task(0);
    auto& second = *world.Task(1);
    // Tasks stand side by side in the holder, so bringing the second one to the centre means
    // scrolling the holder to -2400.
    ASSERT_EQ(second.transform().localPosition.x, 2400.0f);

    first.OnCorrectAnswer();
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_FALSE(repeat->interactable);
    // The scroll is eased: after 15 of 60 frames it has covered 150 of 2400 pixels, a sixteenth
    // and not a quarter. That fits a cubic ease, 4 × 0.25³ = 1/16, which reaches exactly half the
    // distance at half the time.
    world.world.Frames(15);  // a quarter of the move
    EXPECT_NEAR(holder->transform().localPosition.x, -150.0f, 1.0f);
    world.world.Frames(15);  // half of it
    EXPECT_NEAR(holder->transform().localPosition.x, -1200.0f, 1.0f);
    EXPECT_TRUE(first.gameObject().activeSelf()) << "still visible while the train leaves it";
    EXPECT_EQ(second.starts, 0);

    // These 30 frames complete the 60 of the move. Its end deactivates the old task, unlocks the
    // repeat button and starts the new task, none of which may happen earlier.
    world.world.Frames(30);
    EXPECT_NEAR(holder->transform().localPosition.x, -2400.0f, 1.0f);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(repeat->interactable);
    EXPECT_EQ(second.starts, 1);
}

TEST(MoveToNextTask, ASecondMoveDuringAMoveAdvancesTheListButNotTheScenery) {
    LettersWorld world("EN", WideScreen());
    world.StartGame(GameDifficulty::Hard);
    auto& driver = world.driver();
    auto* holder = world.engine().Find("TaskHolder");
    world.Task(0)->OnCorrectAnswer();
    world.world.Frames(10);
    // The answer arrives ten frames into the first move. The index goes to 2 at once, but the
    // holder still travels a single distance. Task 1 is passed over: deactivated without ever
    // being started, while task 2 starts once.
    world.Task(1)->OnCorrectAnswer();  // the next task solved while the train travels
    EXPECT_EQ(driver.currentTaskIndex(), 2);
    world.world.Seconds(2);
    EXPECT_NEAR(holder->transform().localPosition.x, -2400.0f, 1.0f) << "the scenery made one move";
    EXPECT_EQ(world.Task(1)->starts, 0);
    EXPECT_FALSE(world.Task(1)->gameObject().activeSelf());
    EXPECT_EQ(world.Task(2)->starts, 1);
}

TEST(MoveToNextTask, TheArrivingTaskStartsOnceAndTheLeftOneIsDeactivated) {
    LettersWorld world;
    world.StartGame(GameDifficulty::Easy);
    auto& first = *world.Task(0);
    auto& second = *world.Task(1);
    first.OnCorrectAnswer();
    // Stops just short of the one-second move. The next step, to 1.03 s, passes its end, so the
    // start and the lifting of the touch blocker are pinned to the arrival.
    world.world.Seconds(0.98);
    EXPECT_EQ(second.starts, 0);
    EXPECT_TRUE(second.touchBlocker->activeSelf());
    world.world.Seconds(0.05);
    EXPECT_EQ(second.starts, 1);
    EXPECT_FALSE(second.touchBlocker->activeSelf());
    EXPECT_FALSE(first.gameObject().activeSelf());
    // Two more idle seconds would expose a second start.
    world.world.Seconds(2);
    EXPECT_EQ(second.starts, 1);
}

TEST(MoveToNextTask, PastTheLastTaskThereIsNoCurrentTask) {
    LettersWorld world;
    world.StartGame(GameDifficulty::Easy);
    auto& driver = world.driver();
    // An Easy round has 11 tasks, at indices 0 to 10, so the eleventh move leaves the last one.
    // Each wait outlasts the move, which keeps the moves from overlapping.
    for (int i = 0; i < 11; ++i) {
        driver.StartMinigameMove();
        world.world.Seconds(1.05);
    }
    EXPECT_EQ(driver.currentTask(), nullptr);
    // The index stays on the last task although there is no current task any more, so the index
    // alone cannot tell that the list is finished.
    EXPECT_EQ(driver.currentTaskIndex(), 10);
    driver.RepeatCurrentTaskDescriptionAudio();  // nothing to repeat, nothing breaks
    EXPECT_FALSE(world.Task(10)->gameObject().activeSelf());
}

TEST(EndOfRound, TheSixthGiftShowsTheSuccessScreenInsteadOfTheScoreScreen) {
    LettersWorld world;
    world.StartGame(GameDifficulty::Easy);
    auto& driver = world.driver();
    for (int gift = 1; gift <= 6; ++gift) {
        // Each finished round adds one gift. Rounds 1 to 5 must show only the score screen, and
        // round 6 only the success screen.
        driver.StartCoroutine(driver.EndRound());
        world.world.Seconds(0.8);
        EXPECT_EQ(driver.heldGifts(), gift);
        EXPECT_EQ(world.PanelShown("SuccessScreen"), gift == 6) << gift;
        EXPECT_EQ(world.PanelShown("ScoreScreen"), gift < 6) << gift;
        // No next round is started after the sixth gift, as the loop ends on the success screen.
        if (gift < 6) driver.StartNextRound();
        world.world.Seconds(1.1);
    }
}

}  // namespace
}  // namespace letters_tests
