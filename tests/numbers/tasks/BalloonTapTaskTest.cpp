// The balloon tap task on its real layout: the deals, the clock that waits for the first tap,
// the two-digit counter, wrong taps that are not the round's mistakes, and a task that does
// nothing more once its time is up.

#include "engine/ui/Button.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/WrongChoiceLight.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace numbers_tests {
namespace {

// Five balloons with numbers from 1 to 9, where the biggest is the right one. The clock stands
// still until the first tap, so a test can look at the deal for as long as it likes.
numbers::BalloonTapTask& StartBalloons(NumbersWorld& world, bool testMode = true) {
    return world.Start<numbers::BalloonTapTask>(
        "Tasks/BiggestNumberTask", "InitializeBalloonTapTask",
        {{"biggestNumber", 1}, {"balloonAmount", 5}, {"minNumber", 1}, {"maxNumber", 9}}, testMode);
}

// Gives the first balloon of the wanted kind, or null. A new deal can make another balloon the
// right one, so look it up again after each right tap.
numbers::NumberBalloon* Find(numbers::BalloonTapTask& task, bool right) {
    for (auto* balloon : task.Balloons())
        if (balloon->correctChoice == right) return balloon;
    return nullptr;
}

// Both conditions matter: a balloon already tapped may still have its listener, and one without a
// run-time listener ignores a tap even though `clicked` is false.
bool TakesTaps(const numbers::NumberBalloon& balloon) {
    return !balloon.clicked && balloon.button->onClick.runtimeCount() > 0;
}

// Waits until the balloons take taps again, then taps the right (or a wrong) one.
void TapWhenReady(NumbersWorld& world, numbers::BalloonTapTask& task, bool right) {
    // The search is repeated every frame because the deal may change during the wait. After 120
    // frames the tap is made anyway, so balloons that never become ready show up as a wrong score
    // and not as an endless loop.
    for (int frame = 0; frame < 120 && !TakesTaps(*Find(task, right)); ++frame) world.world.Frame();
    world.Tap(Find(task, right)->gameObject());
}

TEST(BalloonTapTask, EveryDealShowsFiveDifferentNumbersWithTheBiggestRight) {
    NumbersWorld world;
    auto& task = StartBalloons(world);
    for (int deal = 0; deal < 25; ++deal) {
        std::set<int> numbers;
        int right = 0, biggest = 0;
        for (auto* balloon : task.Balloons()) {
            numbers.insert(balloon->value);
            EXPECT_GE(balloon->value, 1);
            EXPECT_LE(balloon->value, 9);
            biggest = std::max(biggest, balloon->value);
        }
        // A second pass is needed because the biggest value is known only after all the balloons
        // have been seen.
        for (auto* balloon : task.Balloons())
            if (balloon->correctChoice) {
                ++right;
                EXPECT_EQ(balloon->value, biggest);
            }
        EXPECT_EQ(task.Balloons().size(), 5u);
        // A set drops duplicates, so five entries mean five different numbers.
        EXPECT_EQ(numbers.size(), 5u);
        EXPECT_EQ(right, 1);
        TapWhenReady(world, task, true);
    }
    EXPECT_EQ(task.taskScore(), 25);
}

TEST(BalloonTapTask, TheClockWaitsForTheFirstTapEvenAWrongOne) {
    NumbersWorld world;
    auto& task = StartBalloons(world);
    // Longer than the whole 50 s of the task, so a clock that ran without a tap would have ended
    // it.
    world.world.Seconds(70);
    EXPECT_FALSE(task.taskStarted());
    EXPECT_FLOAT_EQ(task.taskTime(), 50);
    EXPECT_FALSE(task.pointsGiven());
    const float hand = task.pointer->transform().localRotation;

    world.Tap(Find(task, false)->gameObject());
    EXPECT_TRUE(task.taskStarted());
    world.world.Seconds(25);
    // A full turn of 360 degrees in 50 s is 7.2 degrees a second, and the angle falls as the hand
    // moves: 25 s make -180.
    EXPECT_NEAR(task.pointer->transform().localRotation - hand, -7.2f * 25, 1.0f) << "half a turn in 25 s";
    EXPECT_FALSE(task.pointsGiven());
    // Together with the first 25 s this is 50.5 s, just past the end. No right tap was made, and
    // the round still scores 4.
    world.world.Seconds(25.5);
    EXPECT_TRUE(task.taskEnded());
    EXPECT_TRUE(task.pointsGiven()) << "solved however many taps were right";
    EXPECT_EQ(world.driver().RoundScore, 4);
}

// Each digit has its own text, so the tenth right tap must change both: 0 and 9 become 1 and 0.
TEST(BalloonTapTask, TheCounterGoesFromNineToTen) {
    NumbersWorld world;
    auto& task = StartBalloons(world);
    for (int tap = 1; tap <= 10; ++tap) {
        TapWhenReady(world, task, true);
        if (tap == 9) {
            EXPECT_EQ(task.tens->text, "0");
            EXPECT_EQ(task.ones->text, "9");
        }
    }
    EXPECT_EQ(task.tens->text, "1");
    EXPECT_EQ(task.ones->text, "0");
}

TEST(BalloonTapTask, AWrongTapIsNoMistakeAndKeepsTheFireworks) {
    NumbersWorld world;
    auto& task = StartBalloons(world);
    auto* wrong = Find(task, false);
    world.Tap(wrong->gameObject());
    auto& marker = *task.wrongChoiceLight;
    EXPECT_TRUE(marker.gameObject().activeSelf());
    world.world.Frames(20);
    EXPECT_NEAR(marker.transform().position().y, wrong->transform().position().y, 0.5f) << "it follows the balloon";
    // The other balloons still take taps.
    TapWhenReady(world, task, true);
    EXPECT_EQ(task.taskScore(), 1);
    // The wrong tap started the clock, so 51 s from here is certain to pass its 50 s.
    world.world.Seconds(51);
    EXPECT_TRUE(task.pointsGiven());
    EXPECT_EQ(task.mistakeCount(), 0);
    EXPECT_EQ(world.driver().MistakeCount, 0);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 0);
    EXPECT_TRUE(task.correctOnFirstTry());
    EXPECT_NE(world.driver().fireworks(), nullptr);
}

// The first right tap starts the clock, and a second one lands just before the end, so the time
// runs out while that balloon is still popping and no new deal may follow.
TEST(BalloonTapTask, NothingReactsOnceTheTimeIsUp) {
    NumbersWorld world;
    auto& task = StartBalloons(world, false);
    TapWhenReady(world, task, true);
    // The time runs out while the pops of a right tap are still on.
    world.world.Seconds(50 - 0.2);
    TapWhenReady(world, task, true);
    world.world.Seconds(0.3);
    ASSERT_TRUE(task.taskEnded());
    // Read after the end, so it includes the late tap; the forced taps below must not add to it.
    const int score = task.taskScore();
    world.world.Seconds(2);  // every pop has ended
    for (auto* balloon : task.Balloons()) {
        // This check has to come before `clicked` is reset below, because TakesTaps reads that
        // flag.
        EXPECT_FALSE(TakesTaps(*balloon));
        EXPECT_EQ(balloon->image->sprite, nullptr);
        balloon->correctChoice = true;  // even a tap that would be right
        balloon->clicked = false;
        world.Tap(balloon->gameObject());
    }
    EXPECT_EQ(task.taskScore(), score);
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_TRUE(task.rightAnswerReported());
}

}  // namespace
}  // namespace numbers_tests
