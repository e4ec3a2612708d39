// The game screen's reference holder: what the layout leaves unset it finds by type, and at
// start it hands everything to the letters driver, which starts the round.

#include "tests/letters/LettersWorld.h"

#include "core/BackgroundMover.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "letters/MoneyHolder.h"
#include "letters/ReferenceHolder.h"
#include "letters/ScoreScreen.h"
#include "letters/SuccessScreen.h"

#include <gtest/gtest.h>

namespace letters_tests {
namespace {

// References are checked in two steps: right after the build, when the holder has found them, and
// after one frame, when the driver has received them.
TEST(ReferenceHolder, FindsUnsetReferencesByTypeAndStartsTheRound) {
    LettersWorld world;
    auto& e = world.engine();
    letters::ReferenceHolder* holder = nullptr;
    e.Build([&](engine::Engine& engine, engine::GameObject*) -> engine::GameObject& {
        auto& canvas = engine.CreateObject("Canvas");
        canvas.SetTag("Canvas");
        auto& taskHolder = engine.CreateObject("TaskHolder", &canvas);
        engine.CreateObject("Scenery", &canvas).AddComponent<core::BackgroundMover>();
        engine.CreateObject("Train", &canvas).AddComponent<core::TobbuTrainHolder>();
        engine.CreateObject("Money", &canvas).AddComponent<letters::MoneyHolder>();
        auto& score = engine.CreateObject("Score", &canvas);
        score.AddComponent<letters::ScoreScreen>();
        // An inactive object is skipped by a plain search by type, which is why the check below
        // passes true to FindObjectOfType for this one.
        score.SetActive(false);  // found all the same
        engine.CreateObject("Success", &canvas).AddComponent<letters::SuccessScreen>();
        engine.CreateObject("Repeat", &canvas).AddComponent<core::RepeatButtonBehavior>();
        holder = &engine.CreateObject("References", &canvas).AddComponent<letters::ReferenceHolder>();
        // The only reference set by hand. The task holder is a bare object without a component of
        // its own, so there is no type to find it by.
        holder->taskHolder = &taskHolder;
        return canvas;
    });
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->backgroundMover, e.FindObjectOfType<core::BackgroundMover>());
    EXPECT_EQ(holder->tobbuTrainHolder, e.FindObjectOfType<core::TobbuTrainHolder>());
    EXPECT_EQ(holder->moneyHolder, e.FindObjectOfType<letters::MoneyHolder>());
    EXPECT_EQ(holder->scoreScreen, e.FindObjectOfType<letters::ScoreScreen>(true));
    EXPECT_EQ(holder->successScreen, e.FindObjectOfType<letters::SuccessScreen>());
    EXPECT_EQ(holder->repeatButton, e.FindObjectOfType<core::RepeatButtonBehavior>());
    // This has to come before the frame below, since that frame runs the holder's start and brings
    // the driver into play.
    EXPECT_FALSE(letters::GameManager::Existing()) << "handed over at start, not at creation";

    world.world.Frame();
    auto& driver = world.driver();
    EXPECT_EQ(driver.scoreHolder(), holder->moneyHolder.get());
    EXPECT_EQ(driver.repeatButton(), holder->repeatButton.get());
    EXPECT_EQ(driver.trainHolder(), holder->tobbuTrainHolder.get());
    // Ten tasks of the round table and the shop after them.
    ASSERT_EQ(driver.taskListInUse().size(), 11u);
    // The tasks hang under the object given as taskHolder, which shows that this reference reached
    // the driver before it built the round.
    EXPECT_EQ(world.Task(0)->gameObject().parent(), e.Find("TaskHolder"));
}

}  // namespace
}  // namespace letters_tests
