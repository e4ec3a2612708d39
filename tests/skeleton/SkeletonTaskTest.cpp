// The skeleton task the whole way, as a real task is tested: its template builds with every
// piece in place, the autoplayer's moves play it through the finger (a wrong card is a
// mistake, the right card solves it and scores), and a bad round entry is refused.

#include "app/autoplay/Gestures.h"
#include "engine/ui/Sprite.h"
#include "tests/numbers/NumbersWorld.h"
#include "tests/skeleton/SkeletonTask.h"
#include "tests/skeleton/SkeletonTaskMoves.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace numbers_tests {
namespace {

using skeleton::SkeletonTask;

// Plays the move through the finger until it has been made.
void Perform(NumbersWorld& world, const app::Move& move) {
    app::Gestures finger(world.engine());
    finger.Tap(*move.first);
    for (int frame = 0; frame < 120 && finger.busy(); ++frame) {
        finger.Step();
        world.world.Frame();
    }
}

TEST(SkeletonTask, TheTemplateShowsTheNumberOnOneCardAndSaysIt) {
    for (int number : {1, 5, 9}) {
        SCOPED_TRACE(number);
        NumbersWorld world;
        auto& task = world.Start<SkeletonTask>("Tasks/SkeletonTask", "InitializeSkeletonTask", {{"number", number}});
        ASSERT_NE(task.rightCard(), nullptr);
        ASSERT_NE(task.otherCard(), nullptr);
        const auto* right = task.rightCard()->GetComponent<engine::Image>()->sprite;
        const auto* other = task.otherCard()->GetComponent<engine::Image>()->sprite;
        ASSERT_NE(right, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(right->name, "numberpink" + std::to_string(number));
        EXPECT_NE(other->name, right->name);
        EXPECT_EQ(task.taskDescription->text, std::to_string(number));
        EXPECT_TRUE(world.Speaks(*task.audioSource, task.taskDescriptionAudio));
        EXPECT_TRUE(world.MissingResources().empty()) << testing::PrintToString(world.MissingResources());
    }
}

TEST(SkeletonTask, TheAutoplayersMovesMakeAMistakeThenSolveItThroughTheFinger) {
    NumbersWorld world;
    auto& task = world.Start<SkeletonTask>("Tasks/SkeletonTask", "InitializeSkeletonTask", {{"number", 4}});
    auto moves = skeleton::SkeletonMovesAt(world.engine(), task);
    ASSERT_TRUE(moves.right && moves.wrong);
    Perform(world, *moves.wrong);
    EXPECT_EQ(task.mistakeCount(), 1);
    EXPECT_EQ(world.driver().MistakeCount, 1);
    EXPECT_FALSE(task.rightAnswerReported());

    moves = skeleton::SkeletonMovesAt(world.engine(), task);
    ASSERT_TRUE(moves.right);
    EXPECT_TRUE(moves.right->solvesTask);
    Perform(world, *moves.right);
    EXPECT_TRUE(task.rightAnswerReported());
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_FALSE(task.gameObject().activeSelf()) << "in test mode a solved task deactivates itself";
    EXPECT_FALSE(skeleton::SkeletonMovesAt(world.engine(), task).right) << "no move once solved";
}

TEST(SkeletonTask, ANumberOutOfRangeIsRefusedAndAnotherInitialiserIsNotItsOwn) {
    NumbersWorld world;
    auto* object = world->Instantiate("Tasks/SkeletonTask", &world.canvas());
    ASSERT_NE(object, nullptr);
    auto& task = *object->GetComponent<SkeletonTask>();
    for (int number : {0, 10})
        EXPECT_THROW(task.Initialize("InitializeSkeletonTask", {{"number", number}}), std::invalid_argument) << number;
    EXPECT_FALSE(task.Initialize("InitializeCountTask", {{"min", 1}, {"max", 5}}));
}

}  // namespace
}  // namespace numbers_tests
