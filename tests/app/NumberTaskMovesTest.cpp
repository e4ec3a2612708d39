// The autoplayer's moves at the number tasks, played through the input path (Gestures): the
// right moves solve every form, a wrong move is a mistake of the task, no move is offered while
// the task is blocked, and the timed games score until their clock ends them.

#include "app/autoplay/Gestures.h"
#include "app/autoplay/NumberTaskMoves.h"
#include "numbers/tasks/ArrangeTask.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/PairsTask.h"
#include "numbers/tasks/PuzzleTask.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

namespace numbers_tests {
namespace {

// Plays the move through the finger until it has been made.
void Perform(NumbersWorld& world, const app::Move& move) {
    // Drag needs both ends of the move, while a tap reads only the first, so second is
    // dereferenced for drags alone.
    app::Gestures finger(world.engine());
    if (move.kind == app::Move::Kind::Drag) finger.Drag(*move.first, *move.second);
    else finger.Tap(*move.first);
    // Each round advances the finger and then runs a frame, so the game sees every step of the
    // gesture. The limit of 120 frames keeps a gesture that never finishes from hanging the test.
    for (int frame = 0; frame < 120 && finger.busy(); ++frame) {
        finger.Step();
        world.world.Frame();
    }
}

// Right moves until the task reports its answer (bounded); returns the moves made.
int Solve(NumbersWorld& world, numbers::NumberloopBaseTask& task, bool oneMistakeFirst) {
    // The fixed seed makes the autoplayer's random choices repeat from run to run.
    std::mt19937_64 random(7);
    int made = 0;
    bool mistake = oneMistakeFirst;
    // Asks for the moves again on every round, because the last one may have changed what is
    // possible. Six hundred rounds end a task that cannot be solved, and the caller then sees that
    // no right answer was reported.
    for (int attempt = 0; attempt < 600 && !task.rightAnswerReported(); ++attempt) {
        const auto moves = app::NumberMovesAt(world.engine(), task, random);
        // The wish for a mistake is cleared only once a wrong move has really been made. If none
        // is offered in a round, a right move is played instead and the wish stays for later
        // rounds.
        if (mistake && moves.wrong) {
            Perform(world, *moves.wrong);
            mistake = false;
            ++made;
        } else if (moves.right) {
            Perform(world, *moves.right);
            ++made;
        } else {
            // No usable move is normal while the task is blocked, so game time is let pass before
            // asking again.
            world.world.Seconds(0.1);
        }
    }
    return made;
}

// One form of a task: the object to instantiate, the name of the initializer to run on it and that
// initializer's arguments.
struct FormCase {
    const char* path;
    const char* initializer;
    numbers::TaskArguments arguments;
};

class NumberTaskMoves : public ::testing::TestWithParam<FormCase> {};

// Solves each form twice, in a new world each time, so the counts of the flawless run cannot leak
// into the run with a mistake. One wrong move must cost the first-try mark and count as exactly
// one mistake.
TEST_P(NumberTaskMoves, SolveTheTaskWithAndWithoutAMistake) {
    const auto& c = GetParam();
    for (const bool mistake : {false, true}) {
        NumbersWorld world;
        auto* object = world->Instantiate(c.path, &world.canvas());
        auto& task = *object->GetComponent<numbers::NumberloopBaseTask>();
        // The task is given its form before it is activated, and a frame runs between activation
        // and start. An initializer that reports failure stops the test here, before any move is
        // tried.
        ASSERT_TRUE(task.Initialize(c.initializer, c.arguments));
        task.testMode = true;
        task.Activate();
        world.world.Frame();
        task.StartTask();
        Solve(world, task, mistake);
        EXPECT_TRUE(task.rightAnswerReported()) << c.initializer << (mistake ? " with a mistake" : "");
        EXPECT_EQ(task.correctOnFirstTry(), !mistake);
        EXPECT_EQ(task.mistakeCount(), mistake ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NumberTaskMoves,
    ::testing::Values(FormCase{"Tasks/CompareTask", "InitializeWhichNumberTask", {{"min", 1}, {"max", 5}}},
                      FormCase{"Tasks/CompareTask", "InitializeXShapesTask", {{"min", 1}, {"max", 5}, {"usePentagons", 1}}},
                      FormCase{"Tasks/CompareTask", "InitializeWhichNotNumberTask", {{"min", 1}, {"max", 5}}},
                      FormCase{"Tasks/ArrangeTask", "InitializeArrangeObjectsTask",
                               {{"useNumbers", 0}, {"askedAnswerAmount", 4}, {"bigToSmall", 1}}},
                      FormCase{"Tasks/ArrangeTask", "InitializeArrangeObjectsTask",
                               {{"useNumbers", 1}, {"askedAnswerAmount", 5}, {"bigToSmall", 0}}},
                      FormCase{"Tasks/ArrangeTask", "InitializePatternTask",
                               {{"missingItemAmount", 1}, {"couldItemRepeat", 1}, {"predeterminedMissingSlotNumber", 5}}},
                      FormCase{"Tasks/ArrangeTask", "InitializePatternTask",
                               {{"missingItemAmount", 2}, {"couldItemRepeat", 0}, {"predeterminedMissingSlotNumber", -1}}},
                      FormCase{"Tasks/PuzzleTask", "InitializePuzzleTask", {}},
                      FormCase{"Tasks/CountTask", "InitializeCountTask", {{"min", 5}, {"max", 9}}},
                      FormCase{"Tasks/CalculationTask", "InitializeCalculationTask",
                               {{"plusCalculation", 1}, {"min", 2}, {"max", 6}, {"missingItemIndex", 2}}},
                      FormCase{"Tasks/CalculationTask", "InitializeCalculationTask",
                               {{"plusCalculation", 0}, {"min", 1}, {"max", 9}, {"missingItemIndex", 3}}}),
    [](const auto& tested) {
        // Cuts the ten letters of "Initialize" and adds the case's index, since several cases
        // share an initializer and test names must be unique: the two pattern forms become
        // PatternTask_5 and PatternTask_6.
        return std::string(tested.param.initializer).substr(10) + "_" + std::to_string(tested.index);
    });

// Checks both sides of each block: no move at all while it lasts, and a right move again after the
// wait. Testing only the first half would also pass if moves were never offered.
TEST(NumberTaskMoves, NoneDuringThePatternRevealOrWhileTheMarkerBlinks) {
    NumbersWorld world;
    std::mt19937_64 random(1);
    auto& pattern = world.Start<numbers::ArrangeTask>(
        "Tasks/ArrangeTask", "InitializePatternTask",
        {{"missingItemAmount", 2}, {"couldItemRepeat", 0}, {"predeterminedMissingSlotNumber", -1}});
    auto moves = app::NumberMovesAt(world.engine(), pattern, random);
    EXPECT_FALSE(moves.right || moves.wrong) << "the touch blocker is up during the reveal";
    world.world.Seconds(4.8);
    EXPECT_TRUE(app::NumberMovesAt(world.engine(), pattern, random).right);

    auto& compare = world.Start<numbers::CompareTask>("Tasks/CompareTask", "InitializeBiggestNumberTask",
                                                      {{"min", 1}, {"max", 9}});
    // The wrong move is taken without a check, so the compare task must offer one as soon as it
    // has started. The next query follows with no extra wait, so that it falls within the
    // blinking.
    Perform(world, *app::NumberMovesAt(world.engine(), compare, random).wrong);
    moves = app::NumberMovesAt(world.engine(), compare, random);
    EXPECT_FALSE(moves.right || moves.wrong);
    // Lets the blinking run out; from then on the same task must offer a right move again.
    world.world.Seconds(1.1);
    EXPECT_TRUE(app::NumberMovesAt(world.engine(), compare, random).right);
}

// Plays the timed game with a wrong move now and then until its clock ends it (bounded).
template <typename Task>
Task& PlayTimed(NumbersWorld& world, const char* path, const char* initializer, numbers::TaskArguments arguments) {
    // The returned task belongs to the world passed in, so that world must outlive every use of
    // the reference.
    auto& task = world.Start<Task>(path, initializer, std::move(arguments));
    std::mt19937_64 random(5);
    // Steps spent waiting count towards the limit too, so a clock that never runs out ends the
    // loop at 3000 and fails the check after it.
    for (int step = 0; step < 3000 && !task.rightAnswerReported(); ++step) {
        const auto moves = app::NumberMovesAt(world.engine(), task, random);
        if (moves.right) {
            EXPECT_FALSE(moves.right->solvesTask) << "the clock ends the game, not a move";
        }
        // Steps 0, 4, 8 and so on play a wrong move if one is offered; the others play a right
        // one. When the wanted kind is missing, a right move is tried next, and with none of those
        // either, a tenth of a second passes so the clock keeps running.
        if (moves.wrong && step % 4 == 0) Perform(world, *moves.wrong);
        else if (moves.right) Perform(world, *moves.right);
        else world.world.Seconds(0.1);
    }
    EXPECT_TRUE(task.rightAnswerReported()) << path;
    EXPECT_TRUE(app::NumberMovesAt(world.engine(), task, random).right == std::nullopt) << "no move once it has ended";
    return task;
}

// Each game has its own block, and with it its own world, which is gone before the next game
// starts. Both receive wrong moves on the same pattern, yet only the pairs game may count them as
// mistakes.
TEST(NumberTaskMoves, TheTimedGamesScoreWhileTheClockRuns) {
    {
        NumbersWorld world;
        auto& balloons = PlayTimed<numbers::BalloonTapTask>(
            world, "Tasks/BiggestNumberTask", "InitializeBalloonTapTask",
            {{"biggestNumber", 1}, {"balloonAmount", 5}, {"minNumber", 1}, {"maxNumber", 9}});
        EXPECT_GE(balloons.taskScore(), 20);
        EXPECT_EQ(balloons.mistakeCount(), 0) << "a wrong balloon is no mistake";
    }
    {
        NumbersWorld world;
        auto& pairs = PlayTimed<numbers::PairsTask>(
            world, "Tasks/PairsTask", "InitializePairsTask",
            {{"wantedPairSum", 10}, {"numberOfBalloons", 6}, {"minNumber", 1}, {"maxNumber", 7}});
        // Only lower bounds are set for the score and the mistakes, because how many moves fit in
        // before the clock ends depends on the play.
        EXPECT_GE(pairs.taskScore(), 8);
        EXPECT_GE(pairs.mistakeCount(), 1);
    }
}

}  // namespace
}  // namespace numbers_tests
