// A letters task's right and wrong answers as the base turns them into points, money,
// fireworks, mistakes, the wrong-answer picture and the move to the next task.

#include "tests/letters/LettersWorld.h"

#include "core/TobbuTrainHolder.h"
#include "engine/io/Resources.h"
#include "letters/MoneyHolder.h"

#include <gtest/gtest.h>

namespace letters_tests {
namespace {

using T = LetterloopTaskType;

// Most tests call OnCorrectAnswer and OnWrongAnswer directly on a probe task, with no taps, and
// then read the driver's counters. The probe leaves both methods to the base class, so what is
// measured is the base's own handling.
class LetterloopBaseTaskTest : public ::testing::Test {
protected:
    void SetUp() override { world.StartGame(GameDifficulty::Easy); }

    letters::GameManager& driver() { return world.driver(); }
    ProbeTask& first() { return *world.Task(0); }
    // Reading the money also advances the world by 1.1 seconds, which is enough to finish a move
    // between tasks. Checks on a state during the move must therefore come before this call.
    int money() {
        world.world.Seconds(1.1);  // the display counts for a second
        return world.engine().FindObjectOfType<letters::MoneyHolder>()->Money();
    }
    bool wrongAnswerShown() { return world.engine().Find("WrongAnswerImage") != nullptr; }

    LettersWorld world;
};

TEST_F(LetterloopBaseTaskTest, ASolvedTaskWithoutMistakesEarnsFireworksPointsAndMoney) {
    // The type decides which category score grows: a which-letter task pays into letter
    // recognition and leaves spelling at 0.
    ASSERT_EQ(first().GetTaskType(), T::WhichLetterTask);
    EXPECT_FALSE(driver().fireworks());
    first().OnCorrectAnswer();
    ASSERT_TRUE(driver().fireworks());
    EXPECT_EQ(driver().fireworks()->parent(), world.engine().FindWithTag("Canvas"));
    EXPECT_EQ(driver().RoundScore, 4);
    EXPECT_EQ(driver().TotalScore, 4);
    EXPECT_EQ(driver().LetterRecognitionScore, 4);
    EXPECT_EQ(driver().SpellingScore, 0);
    EXPECT_EQ(driver().CompletedTaskAmount, 1);
    EXPECT_EQ(driver().MistakeCount, 0);
    // The index moves on as soon as the answer is reported, not when the train arrives.
    EXPECT_EQ(driver().currentTaskIndex(), 1) << "the train leaves for the next task";
    EXPECT_EQ(money(), 5);

    // The same fireworks object serves the next solved task.
    auto* fireworks = driver().fireworks();
    // The money() call above has let the first move end, so this answer begins a move of its own.
    // Comparing the pointers shows that the object is reused and not made again.
    world.Task(1)->OnCorrectAnswer();
    EXPECT_EQ(driver().fireworks(), fireworks);
}

TEST_F(LetterloopBaseTaskTest, SixWrongAnswersThenRightCountFourMistakesSixForDifficultyAndNoFireworks) {
    // The mistake counters stop at four for one task, while the count that steers the difficulty
    // takes every wrong answer: six calls give 4 in the first group and 6 in the second.
    for (int i = 0; i < 6; ++i) first().OnWrongAnswer();
    EXPECT_EQ(driver().MistakeCount, 4);
    EXPECT_EQ(driver().TotalMistakeCount, 4);
    EXPECT_EQ(driver().LetterRecognitionMistakeCount, 4);
    EXPECT_EQ(driver().mistakesForDifficultyChange(), 6);
    EXPECT_EQ(first().mistakeCount(), 4);
    first().OnCorrectAnswer();
    // Mistakes cost only the fireworks. The task still pays the same 4 points and 5 coins as one
    // solved at the first try.
    EXPECT_FALSE(driver().fireworks());
    EXPECT_EQ(driver().RoundScore, 4);
    EXPECT_EQ(money(), 5);
    EXPECT_EQ(driver().CompletedTaskAmount, 1);
}

TEST_F(LetterloopBaseTaskTest, AfterTheRightAnswerNothingInTheTaskCountsOrReacts) {
    ASSERT_TRUE(driver().trainHolder());
    auto& tobbu = *driver().trainHolder()->tobbuAnimator;
    first().OnCorrectAnswer();
    // The first right answer closes the task. The three wrong answers and the second right one
    // after it must change no counter, start no second move and leave the first-try mark standing.
    for (int i = 0; i < 3; ++i) first().OnWrongAnswer();
    first().OnCorrectAnswer();
    EXPECT_EQ(driver().RoundScore, 4);
    EXPECT_EQ(driver().TotalScore, 4);
    EXPECT_EQ(money(), 5);
    EXPECT_EQ(driver().CompletedTaskAmount, 1);
    EXPECT_EQ(driver().currentTaskIndex(), 1) << "one move";
    EXPECT_EQ(driver().MistakeCount, 0);
    EXPECT_EQ(driver().mistakesForDifficultyChange(), 0);
    EXPECT_TRUE(first().correctOnFirstTry());
    EXPECT_FALSE(wrongAnswerShown());
    EXPECT_FALSE(tobbu.GetBool("FailTrigger"));
}

TEST_F(LetterloopBaseTaskTest, ARightAnswerChosenBeforeItIsReportedShutsTheTaskToWrongAnswers) {
    auto& task = first();
    // Choosing and reporting are two steps, with time for a wrong tap between them. The choice
    // alone closes the task to mistakes, and the later report still pays in full.
    task.RightAnswerChosen();
    EXPECT_TRUE(task.touchBlocker->activeSelf()) << "the other choices take no more taps";
    task.OnWrongAnswer();
    EXPECT_EQ(driver().MistakeCount, 0);
    EXPECT_FALSE(wrongAnswerShown());
    task.OnCorrectAnswer();
    EXPECT_EQ(driver().RoundScore, 4);
    EXPECT_TRUE(driver().fireworks()) << "still a first-try answer";
}

TEST_F(LetterloopBaseTaskTest, MistakesCountIntoTheTasksCategory) {
    // These tasks are not the current one. The mistake is booked by the type of the task that
    // reports it, whatever the current index is.
    world.Task(3)->OnWrongAnswer();  // memory
    world.Task(7)->OnWrongAnswer();  // drag letters
    EXPECT_EQ(world.Task(3)->GetTaskType(), T::MemoryTask);
    EXPECT_EQ(driver().MemoryGameMistakeCount, 1);
    EXPECT_EQ(driver().SpellingMistakeCount, 1);
    EXPECT_EQ(driver().LetterRecognitionMistakeCount, 0);
    world.Task(10)->OnWrongAnswer();  // the shop counts into no category
    // The total is 3, from memory, spelling and the shop, while the categories add up to only 2.
    EXPECT_EQ(driver().MistakeCount, 3);
    EXPECT_EQ(driver().TotalMistakeCount, 3);
    driver().AddCorrectAnswer(T::WhatWordTask, 2);
    driver().AddCorrectAnswer(T::TouchLetterTask, 1);
    // The shop's 5 must vanish: spelling stays at 2, letter recognition at 1 and memory at 0.
    driver().AddCorrectAnswer(T::Shop, 5);
    EXPECT_EQ(driver().SpellingCorrectAnswerCount, 2);
    EXPECT_EQ(driver().LetterRecognitionCorrectAnswerCount, 1);
    EXPECT_EQ(driver().MemoryGameCorrectAnswerCount, 0);
}

TEST_F(LetterloopBaseTaskTest, EachWrongAnswerShowsThePictureForTwoSecondsFromTheEarliest) {
    EXPECT_FALSE(wrongAnswerShown());
    first().OnWrongAnswer();
    EXPECT_TRUE(wrongAnswerShown());
    // With the first mistake at 0 s and the second at 1 s, the picture still shows at 1.9 s and is
    // gone at 2.1 s. The second mistake does not extend it, and at 3.1 s, past that mistake's own
    // end, it is still hidden.
    world.world.Seconds(1);
    first().OnWrongAnswer();
    world.world.Seconds(0.9);
    EXPECT_TRUE(wrongAnswerShown());
    world.world.Seconds(0.2);
    EXPECT_FALSE(wrongAnswerShown()) << "the first answer's two seconds are over";
    world.world.Seconds(1);
    EXPECT_FALSE(wrongAnswerShown());
}

TEST_F(LetterloopBaseTaskTest, ThePictureGoesAsTheTrainLeavesBeforeTheNextTaskSlidesIn) {
    first().OnWrongAnswer();
    // The right answer comes at 0.5 s, well inside the picture's two seconds, so only the
    // departure can explain the picture going away.
    world.world.Seconds(0.5);
    ASSERT_TRUE(wrongAnswerShown());
    first().OnCorrectAnswer();
    EXPECT_FALSE(wrongAnswerShown()) << "the mark of the task behind must not ride into the next task";
    world.world.Seconds(1.1);
    EXPECT_FALSE(first().gameObject().activeSelf()) << "the move has left the task";
    EXPECT_FALSE(wrongAnswerShown());

    // The next task's wrong answer keeps its two seconds: the first routine's end is past the
    // departure and hides nothing.
    world.Task(1)->OnWrongAnswer();
    // The second task's mistake falls at 1.6 s and the first routine would end at 2.0 s. At 3.2 s
    // the picture must still show, having had 1.6 of its own two seconds, and at 3.7 s it must be
    // gone.
    world.world.Seconds(1.6);
    EXPECT_TRUE(wrongAnswerShown()) << "the task behind cut the next task's two seconds short";
    world.world.Seconds(0.5);
    EXPECT_FALSE(wrongAnswerShown());
}

TEST_F(LetterloopBaseTaskTest, TheCharacterCheersARightAnswerAndSulksAtAWrongOneOutsideTestMode) {
    ASSERT_TRUE(driver().trainHolder());
    auto& tobbu = *driver().trainHolder()->tobbuAnimator;
    // Any of the three triggers counts as cheering, so the test does not depend on which one is
    // picked.
    auto cheering = [&] { return tobbu.GetBool("HappyTrigger") || tobbu.GetBool("PartyTrigger") || tobbu.GetBool("CheerTrigger"); };
    // Test mode has to be checked first: once FailTrigger has been set by a normal wrong answer,
    // it could no longer show that test mode leaves it alone.
    first().testMode = true;
    first().OnWrongAnswer();
    EXPECT_FALSE(tobbu.GetBool("FailTrigger")) << "test mode leaves the character alone";
    first().testMode = false;
    first().OnWrongAnswer();
    EXPECT_TRUE(tobbu.GetBool("FailTrigger"));
    EXPECT_FALSE(cheering());
    first().OnCorrectAnswer();
    EXPECT_TRUE(cheering());
}

TEST_F(LetterloopBaseTaskTest, ARightAnswerStopsTheTasksVoiceButNotTheMemoryCardsSounds) {
    const auto* clip = world.engine().resources().LoadClip("Audio/Letterloop/SFX/kaskuus");
    ASSERT_TRUE(clip);
    const std::pair<int, bool> cases[] = {{3, true}, {0, false}};  // task index, keeps playing
    for (const auto& [index, keepsPlaying] : cases) {
        auto& task = *world.Task(index);
        task.audioSource->PlayOneShot(clip);
        // Without this, the case that expects silence would pass even if the clip had never
        // started.
        ASSERT_TRUE(task.audioSource->isPlaying());
        task.OnCorrectAnswer();
        EXPECT_EQ(task.audioSource->isPlaying(), keepsPlaying) << quarn::enums::ToString(task.GetTaskType());
    }
}

TEST_F(LetterloopBaseTaskTest, InTestModeASolvedTaskOnlyDeactivatesItself) {
    first().testMode = true;
    first().OnCorrectAnswer();
    // Test mode skips the move and the count of completed tasks, yet the points are still added.
    EXPECT_FALSE(first().gameObject().activeSelf());
    EXPECT_EQ(driver().currentTaskIndex(), 0);
    EXPECT_EQ(driver().CompletedTaskAmount, 0);
    EXPECT_EQ(driver().RoundScore, 4);
}

}  // namespace
}  // namespace letters_tests
