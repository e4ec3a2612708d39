// The numbers game screen's reference holder: what the layout leaves unset it finds by type, and
// at start it hands everything to the numbers driver, which starts the round.

#include "tests/numbers/RoundWorld.h"

#include "core/BackgroundMover.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "numbers/NumberloopScoreScreen.h"
#include "numbers/ReferenceHolder.h"

#include <gtest/gtest.h>

namespace numbers_tests {
namespace {

// Builds a small game screen by hand and checks the reference holder in two stages: its references
// are filled as soon as the screen is built, while the driver appears, receives them and starts
// the round only in the first frame after.
TEST(NumbersReferenceHolder, FindsUnsetReferencesByTypeAndStartsTheRound) {
    RoundWorld world;
    auto& e = world.engine();
    numbers::ReferenceHolder* holder = nullptr;
    e.Build([&](engine::Engine& engine, engine::GameObject*) -> engine::GameObject& {
        auto& canvas = engine.CreateObject("Canvas");
        canvas.SetTag("Canvas");
        auto& taskHolder = engine.CreateObject("TaskHolder", &canvas);
        engine.CreateObject("Scenery", &canvas).AddComponent<core::BackgroundMover>();
        engine.CreateObject("Train", &canvas).AddComponent<core::TobbuTrainHolder>();
        auto& score = engine.CreateObject("Score", &canvas);
        score.AddComponent<numbers::NumberloopScoreScreen>();
        // An inactive object is skipped by the plain search, which is why the comparison below
        // passes true for the score screen alone.
        score.SetActive(false);  // found all the same
        engine.CreateObject("Repeat", &canvas).AddComponent<core::RepeatButtonBehavior>();
        holder = &engine.CreateObject("References", &canvas).AddComponent<numbers::ReferenceHolder>();
        // The task holder is a bare object with no component type to search for, so it is the one
        // reference set by hand.
        holder->taskHolder = &taskHolder;
        return canvas;
    });
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->backgroundMover, e.FindObjectOfType<core::BackgroundMover>());
    EXPECT_EQ(holder->tobbuTrainHolder, e.FindObjectOfType<core::TobbuTrainHolder>());
    EXPECT_EQ(holder->numberloopScoreScreen, e.FindObjectOfType<numbers::NumberloopScoreScreen>(true));
    EXPECT_EQ(holder->repeatButton, e.FindObjectOfType<core::RepeatButtonBehavior>());
    // Asked through Existing, because world.driver() dereferences the driver and so presumes there
    // is one.
    EXPECT_FALSE(numbers::NumberloopGameManager::Existing()) << "handed over at start, not at creation";

    // This frame runs the holder's start, and the checks that follow depend on it.
    world.world.Frame();
    ASSERT_TRUE(numbers::NumberloopGameManager::Existing());
    auto& driver = world.driver();
    EXPECT_EQ(driver.scoreScreen(), holder->numberloopScoreScreen.get());
    EXPECT_EQ(driver.repeatButton(), holder->repeatButton.get());
    EXPECT_EQ(driver.trainHolder(), holder->tobbuTrainHolder.get());
    EXPECT_EQ(driver.taskHolder(), e.Find("TaskHolder"));
    // The test never calls StartGame, so a current task can only come from the hand-over.
    ASSERT_NE(driver.currentTask(), nullptr) << "the first task of the round was started";
    EXPECT_EQ(driver.currentTask()->gameObject().parent(), e.Find("TaskHolder"));
}

}  // namespace
}  // namespace numbers_tests
