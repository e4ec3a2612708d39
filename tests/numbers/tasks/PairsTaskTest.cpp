// The pairs task on its real layout: the numbers drawn for the round rows' targets, targets and
// balloon counts that cannot be played, a balloon put on a taken place, one balloon on both
// places, right and wrong pairs, and the end of the clock.

#include "engine/ui/Sprite.h"
#include "numbers/tasks/PairsTask.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace numbers_tests {
namespace {

// Only the target and the number of balloons vary between tests. The other two arguments stay at 1
// and 7, although the sixth balloon is expected to carry up to 9.
numbers::PairsTask& StartPairs(NumbersWorld& world, int target, int balloons = 6, bool testMode = true) {
    return world.Start<numbers::PairsTask>(
        "Tasks/PairsTask", "InitializePairsTask",
        {{"wantedPairSum", target}, {"numberOfBalloons", balloons}, {"minNumber", 1}, {"maxNumber", 7}}, testMode);
}

// Returns the first balloon with the value, or null. The callers ask for 1, 2 and 4, which are
// among the five numbers found in each deal.
numbers::NumberBalloonDrag* WithValue(numbers::PairsTask& task, int value) {
    for (auto* balloon : task.Balloons())
        if (balloon->GetValue() == value) return balloon;
    return nullptr;
}

// Two different balloons that make the target, or that do not.
std::pair<numbers::NumberBalloonDrag*, numbers::NumberBalloonDrag*> Pair(numbers::PairsTask& task, bool right) {
    const auto balloons = task.Balloons();
    // Comparing the sum test with right lets one loop serve both cases. With target 8, the
    // balloons 3 and 5 fit when right is true, and 1 and 2 when it is false. The check that a and
    // b differ stops 4 from pairing with itself.
    for (auto* a : balloons)
        for (auto* b : balloons)
            if (a != b && (a->GetValue() + b->GetValue() == task.correctValue()) == right) return {a, b};
    return {nullptr, nullptr};
}

// A balloon is back when three things hold together: no place holds it, its ghost is hidden and
// its own image is drawn again. Checking the lock alone would pass while it is still flying.
bool Home(const numbers::NumberBalloonDrag& balloon) {
    return !balloon.isLocked && !balloon.Ghost()->gameObject().activeSelf() && balloon.image->enabled();
}

// The set for the sixth balloon is exact: over the sixty deals each of its values has to turn up
// and no other may.
struct DrawCase {
    int target;
    std::set<int> sixth;  // what the sixth balloon may carry
    int rightPairs;       // at least this many right pairs in every deal
};

class PairsDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PairsDraws, FirstFiveAreOneToFiveAndTheSixthLeavesARightPair) {
    const auto& c = GetParam();
    NumbersWorld world;
    std::set<int> sixths;
    for (int deal = 0; deal < 60; ++deal) {
        auto& task = StartPairs(world, c.target);
        const auto balloons = task.Balloons();
        ASSERT_EQ(balloons.size(), 6u);
        std::set<int> firstFive, all;
        for (std::size_t i = 0; i < balloons.size(); ++i) {
            const int value = balloons[i]->GetValue();
            // A balloon showing the target itself is not allowed, which is why 8 is missing from
            // the sixth balloon's values for target 8.
            EXPECT_NE(value, c.target);
            all.insert(value);
            if (i < 5) firstFive.insert(value);
            EXPECT_EQ(balloons[i]->image->sprite->name, "bubblepink" + std::to_string(value));
        }
        // The set has five entries from five balloons, so each number from 1 to 5 occurs once.
        // Their order on the screen is left open.
        EXPECT_EQ(firstFive, (std::set<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(all.size(), 6u);
        sixths.insert(balloons[5]->GetValue());
        int pairs = 0;
        // Asking for a to be the smaller half counts each pair once and leaves out a number paired
        // with itself. For target 8, 3 finds 5, while 4 is skipped because 4 is not less than 4.
        for (int a : all)
            if (a < c.target - a && all.count(c.target - a)) ++pairs;
        EXPECT_GE(pairs, c.rightPairs);
        // The picture of the target must agree with the sum that the pairs are checked against.
        EXPECT_EQ(task.answerImage->sprite->name, "answer" + std::to_string(c.target));
        world.engine().Destroy(&task.gameObject());
        world.world.Frame();
    }
    EXPECT_EQ(sixths, c.sixth);
}

// Target 8 has 3 + 5 among the first five already. Target 10 has no pair there, so the sixth has
// to make it: 6 goes with 4, 7 with 3, 8 with 2 and 9 with 1.
INSTANTIATE_TEST_SUITE_P(RoundRows, PairsDraws,
                         ::testing::Values(DrawCase{8, {6, 7, 9}, 1}, DrawCase{10, {6, 7, 8, 9}, 1}),
                         [](const auto& tested) { return "Target" + std::to_string(tested.param.target); });

// What is asked for, what is played in its place, and whether the change is written to the log.
struct ParameterCase {
    int target, balloons;
    int playedTarget, playedBalloons;
    bool logged;
};

class PairsParameters : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(PairsParameters, AreMovedToOnesThatCanBeNumbered) {
    const auto& c = GetParam();
    NumbersWorld world;
    auto& task = StartPairs(world, c.target, c.balloons);
    EXPECT_EQ(task.correctValue(), c.playedTarget);
    EXPECT_EQ(task.balloonAmount(), c.playedBalloons);
    // A change that is logged must give one line, not one for each parameter or balloon.
    EXPECT_EQ(world.log.Count("PairsTask:"), c.logged ? 1u : 0u);
    std::set<int> numbers;
    for (auto* balloon : task.Balloons()) numbers.insert(balloon->GetValue());
    // As many different numbers as balloons means that none is dealt twice.
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(c.playedBalloons));
}

// Target 12 comes down to 10 without a log line, while 3 and 5 are raised to 6 with one. Both 5
// and 12 balloons become 6, also logged.
INSTANTIATE_TEST_SUITE_P(Parameters, PairsParameters,
                         ::testing::Values(ParameterCase{8, 6, 8, 6, false}, ParameterCase{12, 6, 10, 6, false},
                                           ParameterCase{3, 6, 6, 6, true}, ParameterCase{5, 6, 6, 6, true},
                                           ParameterCase{10, 5, 10, 6, true}, ParameterCase{9, 12, 9, 6, true}),
                         [](const auto& tested) {
                             return "Target" + std::to_string(tested.param.target) + "With" +
                                    std::to_string(tested.param.balloons);
                         });

TEST(PairsTask, ABalloonOnATakenPlaceSendsTheFirstHome) {
    NumbersWorld world;
    auto& task = StartPairs(world, 8);
    auto* first = WithValue(task, 1);
    auto* second = WithValue(task, 2);
    world.Drag(first->gameObject(), task.drop1->gameObject());
    EXPECT_TRUE(first->isLocked);
    EXPECT_EQ(task.drop1->GetValue(), 1);
    EXPECT_TRUE(task.taskStarted) << "the clock starts with the first drag";
    // The second balloon goes onto the place that still holds the first; the place must take over
    // the new value and let the old balloon go.
    world.Drag(second->gameObject(), task.drop1->gameObject());
    EXPECT_EQ(task.drop1->insertedObject.get(), second);
    EXPECT_EQ(task.drop1->GetValue(), 2);
    EXPECT_FALSE(first->isLocked);
    // The flight home takes time, so its end is checked only after a short wait, while the lock is
    // already off before it.
    world.world.Seconds(0.6);
    EXPECT_TRUE(Home(*first));
    EXPECT_EQ(task.mistakeCount(), 0) << "one balloon in a place is no pair";
}

TEST(PairsTask, OneBalloonOnBothPlacesIsNoPair) {
    NumbersWorld world;
    auto& task = StartPairs(world, 8);
    // Four is chosen because 4 + 4 makes the target 8: if the place it left kept its value, one
    // balloon would count as a right pair.
    auto* four = WithValue(task, 4);
    world.Drag(four->gameObject(), task.drop1->gameObject());
    world.world.Seconds(2);  // pulled into the middle of the place
    // Picked up from the place and put on the other one.
    world.Drag(task.drop1->gameObject(), task.drop2->gameObject());
    EXPECT_EQ(task.drop1->GetValue(), 0) << "taking it out empties the place";
    EXPECT_EQ(task.drop1->insertedObject.get(), nullptr);
    EXPECT_EQ(task.drop2->insertedObject.get(), four);
    world.world.Seconds(1);
    EXPECT_EQ(task.taskScore(), 0);
    EXPECT_EQ(task.mistakeCount(), 0);
    // The balloon stays held by the second place, as a single balloon is not judged.
    EXPECT_TRUE(four->isLocked);
}

TEST(PairsTask, ARightPairCountsAndDealsAgainAWrongOneIsAMistakeAndFliesHome) {
    NumbersWorld world;
    auto& task = StartPairs(world, 8);
    // The wrong pair is tried first, so the rounds that follow also show that a mistake does not
    // stop the task from going on.
    auto [a, b] = Pair(task, false);
    ASSERT_NE(a, nullptr);
    world.Drag(a->gameObject(), task.drop1->gameObject());
    world.Drag(b->gameObject(), task.drop2->gameObject());
    EXPECT_EQ(task.mistakeCount(), 1);
    EXPECT_EQ(world.driver().MistakeCount, 1);
    // Balloon values are positive, so a sum of 0 means that both places have been emptied.
    EXPECT_EQ(task.drop1->GetValue() + task.drop2->GetValue(), 0);
    world.world.Seconds(0.6);
    EXPECT_TRUE(Home(*a));
    EXPECT_TRUE(Home(*b));

    for (int found = 1; found <= 10; ++found) {
        // The pair is looked up afresh in each round, because a right pair deals new numbers and
        // the earlier balloons may no longer fit.
        auto [x, y] = Pair(task, true);
        ASSERT_NE(x, nullptr);
        world.Drag(x->gameObject(), task.drop1->gameObject());
        world.Drag(y->gameObject(), task.drop2->gameObject());
        EXPECT_EQ(task.taskScore(), found);
        EXPECT_EQ(task.drop1->GetValue() + task.drop2->GetValue(), 0) << "both places empty again";
        // Both balloons must be home before the next round, which may need to drag the same ones
        // again.
        world.world.Seconds(0.6);
        EXPECT_TRUE(Home(*x));
        EXPECT_TRUE(Home(*y));
    }
    // Ten rounds are played so that the score passes 9 and the display has to carry into the tens
    // digit.
    EXPECT_EQ(task.tens->text, "1");
    EXPECT_EQ(task.ones->text, "0");
    EXPECT_EQ(task.mistakeCount(), 1);
}

TEST(PairsTask, TheClocksEndPopsEveryBalloonAndSolvesTheTaskOnce) {
    NumbersWorld world;
    auto& task = StartPairs(world, 10, 6, false);
    // Sixty seconds is longer than the clock runs, so a clock that started by itself would have
    // ended the task by now.
    world.world.Seconds(60);
    EXPECT_FALSE(task.taskStarted) << "the clock waits for the first drag";
    // One balloon in one place is enough to start the clock and makes no pair, so the task ends
    // with no pairs found.
    auto* waiting = task.Balloons().front();
    world.Drag(waiting->gameObject(), task.drop1->gameObject());
    world.world.Seconds(49);
    EXPECT_FALSE(task.taskEnded());
    // The two waits put the end of the clock between 49 and a little over 50 seconds after the
    // drag.
    world.world.Seconds(1.2);
    ASSERT_TRUE(task.taskEnded());
    world.world.Seconds(0.2);
    for (auto* balloon : task.Balloons()) EXPECT_FALSE(balloon->gameObject().activeSelf());
    EXPECT_TRUE(task.rightAnswerReported());
    EXPECT_EQ(world.driver().RoundScore, 4);
    // Asking for the result again after the end must not score a second time.
    task.ResultCheck();
    EXPECT_EQ(world.driver().RoundScore, 4);
    // The round's 4 points are given although no pair was found, so they do not depend on the
    // task's own score.
    EXPECT_EQ(task.taskScore(), 0);
}

}  // namespace
}  // namespace numbers_tests
