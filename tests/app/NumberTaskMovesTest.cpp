// The autoplayer's moves at the compare, arrange and puzzle tasks, played through the input
// path (Gestures): the right moves solve every form, a wrong move is a mistake of the task,
// and no move is offered while the task is blocked.

#include "app/autoplay/Gestures.h"
#include "app/autoplay/NumberTaskMoves.h"
#include "numbers/tasks/ArrangeTask.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/PuzzleTask.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

namespace numbers_tests {
namespace {

// Plays the move through the finger until it has been made.
void Perform(NumbersWorld& world, const app::Move& move) {
    app::Gestures finger(world.engine());
    if (move.kind == app::Move::Kind::Drag) finger.Drag(*move.first, *move.second);
    else finger.Tap(*move.first);
    for (int frame = 0; frame < 120 && finger.busy(); ++frame) {
        finger.Step();
        world.world.Frame();
    }
}

// Right moves until the task reports its answer (bounded); returns the moves made.
int Solve(NumbersWorld& world, numbers::NumberloopBaseTask& task, bool oneMistakeFirst) {
    std::mt19937_64 random(7);
    int made = 0;
    bool mistake = oneMistakeFirst;
    for (int attempt = 0; attempt < 600 && !task.rightAnswerReported(); ++attempt) {
        const auto moves = app::NumberMovesAt(world.engine(), task, random);
        if (mistake && moves.wrong) {
            Perform(world, *moves.wrong);
            mistake = false;
            ++made;
        } else if (moves.right) {
            Perform(world, *moves.right);
            ++made;
        } else {
            world.world.Seconds(0.1);
        }
    }
    return made;
}

struct FormCase {
    const char* path;
    const char* initializer;
    numbers::TaskArguments arguments;
};

class NumberTaskMoves : public ::testing::TestWithParam<FormCase> {};

TEST_P(NumberTaskMoves, SolveTheTaskWithAndWithoutAMistake) {
    const auto& c = GetParam();
    for (const bool mistake : {false, true}) {
        NumbersWorld world;
        auto* object = world->Instantiate(c.path, &world.canvas());
        auto& task = *object->GetComponent<numbers::NumberloopBaseTask>();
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
                      FormCase{"Tasks/PuzzleTask", "InitializePuzzleTask", {}}),
    [](const auto& tested) {
        return std::string(tested.param.initializer).substr(10) + "_" + std::to_string(tested.index);
    });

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
    Perform(world, *app::NumberMovesAt(world.engine(), compare, random).wrong);
    moves = app::NumberMovesAt(world.engine(), compare, random);
    EXPECT_FALSE(moves.right || moves.wrong);
    world.world.Seconds(1.1);
    EXPECT_TRUE(app::NumberMovesAt(world.engine(), compare, random).right);
}

}  // namespace
}  // namespace numbers_tests
