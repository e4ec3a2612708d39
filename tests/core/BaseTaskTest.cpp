/*
 * Runs a task's voice playback and touch blocker on a real engine, with short WAV clips in a
 * content folder of its own. The fixture builds the task object and loads both clips; a test then
 * calls SetUp, acts on the task and moves simulated time on. Several expectations rest on the clip
 * lengths: the description lasts 1.5 s and the answer 0.5 s, so a full run ends 2.0 s after
 * StartTask.
 */
#include "core/BaseTask.h"
#include "tests/core/CoreFixtures.h"

#include <gtest/gtest.h>

using core::BaseTask;
using core_tests::ClipWorld;

namespace {

// A task layout: the task's root with its hidden touch blocker, and two voice clips.
class BaseTaskTest : public ::testing::Test {
protected:
    BaseTaskTest() {
        clips.Clip("Audio/Test/description", 1.5);
        clips.Clip("Audio/Test/answer", 0.5);
        auto& root = clips->CreateObject("Task");
        root.AddChild("Board").AddChild("TouchBlocker").SetActive(false);
        task = &root.AddComponent<BaseTask>();
        description = clips->resources().LoadClip("Audio/Test/description");
        answer = clips->resources().LoadClip("Audio/Test/answer");
    }
    // The bool parameter makes this a separate function from GoogleTest's own SetUp(), which it
    // hides, so the framework never calls it and a test has to.
    BaseTask& SetUp(bool withAnswer) {
        task->TaskSetup();
        task->taskDescriptionAudio = description;
        if (withAnswer) task->correctAnswerAudio = answer;
        return *task;
    }
    ClipWorld clips;
    BaseTask* task = nullptr;
    const engine::AudioClip* description = nullptr;
    const engine::AudioClip* answer = nullptr;
};

TEST_F(BaseTaskTest, TaskSetupAddsASilentPlayerAndShowsTheTouchBlocker) {
    SetUp(false);
    ASSERT_TRUE(task->audioSource);
    EXPECT_EQ(task->audioSource->gameObject().name(), "Task");
    EXPECT_FALSE(task->audioSource->playOnAwake);
    ASSERT_TRUE(task->touchBlocker);
    EXPECT_EQ(task->touchBlocker->name(), "TouchBlocker");
    EXPECT_TRUE(task->touchBlocker->activeSelf());
    task->TaskSetup();  // a second set-up keeps the player it made
    EXPECT_EQ(task->gameObject().components().size(), 2u);
}

TEST_F(BaseTaskTest, StartTaskHidesTheBlockerAndTheAnswerFollowsTheDescription) {
    SetUp(true);
    clips.world().Frame();
    const double start = clips->time();
    task->StartTask();
    EXPECT_FALSE(task->touchBlocker->activeSelf());
    auto& player = *task->audioSource;
    ASSERT_EQ(player.activeOneShots().size(), 1u);
    EXPECT_EQ(player.activeOneShots()[0].clip, description);
    EXPECT_EQ(player.clip(), answer);
    EXPECT_DOUBLE_EQ(player.playStartTime(), start + 1.5);  // right when the description ends
    // 1.9 s falls between the description's end at 1.5 s and the answer's end at 2.0 s; the next
    // 0.2 s passes that end.
    clips.world().Seconds(1.9);
    EXPECT_TRUE(player.isPlayingClip());
    EXPECT_TRUE(player.activeOneShots().empty());
    clips.world().Seconds(0.2);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(BaseTaskTest, WithoutAnAnswerClipOnlyTheDescriptionPlays) {
    SetUp(false);
    task->StartTask();
    // The description plays as a one-shot, so the player's own clip slot stays empty: isPlaying
    // counts one-shots, isPlayingClip does not.
    EXPECT_EQ(task->audioSource->clip(), nullptr);
    EXPECT_FALSE(task->audioSource->isPlayingClip());
    EXPECT_TRUE(task->audioSource->isPlaying());
    clips.world().Seconds(1.6);
    EXPECT_FALSE(task->audioSource->isPlaying());
}

TEST_F(BaseTaskTest, RepeatingWhileTheDescriptionPlaysDoesNothing) {
    SetUp(true);
    task->StartTask();
    auto& player = *task->audioSource;
    clips.world().Seconds(1.0);
    // isPlaying would be true after a restart too, so the unchanged generation is what shows that
    // the call left the player alone.
    const auto generation = player.generation();
    task->RepeatTaskDescriptionAudio();
    EXPECT_EQ(player.generation(), generation);
    clips.world().Seconds(1.5);  // description and answer are over
    ASSERT_FALSE(player.isPlaying());
    task->RepeatTaskDescriptionAudio();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.activeOneShots().size(), 1u);
}

TEST_F(BaseTaskTest, AnswersStopTheVoiceAndAWrongOneClearsTheFirstTryFlag) {
    SetUp(true);
    task->StartTask();
    EXPECT_TRUE(task->correctOnFirstTry());
    task->OnWrongAnswer();
    EXPECT_FALSE(task->audioSource->isPlaying());
    EXPECT_FALSE(task->correctOnFirstTry());
    // Starts the voice again so that OnCorrectAnswer has something to stop.
    task->RepeatTaskDescriptionAudio();
    task->OnCorrectAnswer();
    EXPECT_FALSE(task->audioSource->isPlaying());
    EXPECT_FALSE(task->pointsGiven());
    // The base task keeps no score: one wrong and one right answer leave this count at zero.
    EXPECT_EQ(task->mistakeCount(), 0);
}

TEST_F(BaseTaskTest, ActivateAndDeactivateShowAndHideTheTask) {
    SetUp(false);
    task->Deactivate();
    EXPECT_FALSE(task->gameObject().activeSelf());
    task->Activate();
    EXPECT_TRUE(task->gameObject().activeSelf());
}

}  // namespace
