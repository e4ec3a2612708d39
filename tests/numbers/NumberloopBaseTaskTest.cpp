// The numbers base task: points once, mistakes counted up to four per task and every one toward
// the difficulty, fireworks only without a mistake, "Victory" heard whole, the spoken description.

#include "numbers/NumberloopBaseTask.h"
#include "tests/numbers/NumbersWorld.h"
#include "tests/numbers/ProbeTask.h"

#include <gtest/gtest.h>

namespace numbers_tests {
namespace {

ProbeTask& StartProbe(NumbersWorld& world, NumberloopTaskType type = NumberloopTaskType::Station, bool testMode = true) {
    RegisterProbe(world.engine(), "Tasks/Probe", type);
    return world.Start<ProbeTask>("Tasks/Probe", "InitializeProbe", {{"min", 1}}, testMode);
}

TEST(NumberloopBaseTask, FiveWrongAnswersCountFourMistakesAndFiveForTheDifficulty) {
    NumbersWorld world;
    auto& task = StartProbe(world);
    for (int i = 0; i < 5; ++i) task.OnWrongAnswer();
    EXPECT_EQ(task.mistakeCount(), 4);
    EXPECT_EQ(world.driver().MistakeCount, 4);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 5);
    EXPECT_FALSE(task.correctOnFirstTry());
}

TEST(NumberloopBaseTask, ASolvedTaskScoresOnceHoweverOftenItIsSolved) {
    NumbersWorld world;
    auto& task = StartProbe(world);
    task.OnCorrectAnswer();
    task.OnCorrectAnswer();
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_TRUE(task.pointsGiven());
    EXPECT_FALSE(task.gameObject().activeSelf()) << "a task in test mode deactivates itself";
}

TEST(NumberloopBaseTask, FireworksWithoutAMistake) {
    NumbersWorld world;
    auto& task = StartProbe(world);
    task.OnCorrectAnswer();
    EXPECT_NE(world.driver().fireworks(), nullptr);
}

TEST(NumberloopBaseTask, NoFireworksAfterAMistakeButThePointsAll) {
    NumbersWorld world;
    auto& task = StartProbe(world);
    task.OnWrongAnswer();
    task.OnCorrectAnswer();
    EXPECT_EQ(world.driver().fireworks(), nullptr);
    EXPECT_EQ(world.driver().RoundScore, 4);
}

TEST(NumberloopBaseTask, VictoryIsHeardWholeAfterTheVoiceStops) {
    NumbersWorld world;
    // Out of test mode the task stays shown (it is not the driver's, so no move leaves it).
    auto& task = StartProbe(world, NumberloopTaskType::Station, false);
    ASSERT_NE(world.driver().VictorySFX, nullptr);
    task.OnCorrectAnswer();
    EXPECT_TRUE(NumbersWorld::Speaks(*task.audioSource, world.driver().VictorySFX));
    EXPECT_FALSE(NumbersWorld::Speaks(*task.audioSource, task.taskDescriptionAudio)) << "the description stopped";
}

TEST(NumberloopBaseTask, SpeaksTheDescriptionOfItsTaskType) {
    NumbersWorld world;
    auto& task = StartProbe(world, NumberloopTaskType::Station);
    ASSERT_NE(task.taskDescriptionAudio, nullptr);
    EXPECT_EQ(task.taskDescriptionAudio, world.Voice("TaskDescription_Station"));
    EXPECT_TRUE(NumbersWorld::Speaks(*task.audioSource, task.taskDescriptionAudio));
    EXPECT_FALSE(task.touchBlocker->activeSelf());
}

}  // namespace
}  // namespace numbers_tests
