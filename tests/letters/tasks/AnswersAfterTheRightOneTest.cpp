// Once a task has its right answer, the other choices are dead: taps on them during the
// burst and during the move count no mistake, feed no difficulty counter and clear no
// first-try flag. Played with the finger on the real layouts.

#include "letters/tasks/TouchLetterTask.h"
#include "letters/tasks/WhichLetterTask.h"
#include "tests/letters/tasks/TaskWorld.h"

#include <functional>

#include <gtest/gtest.h>

namespace tasks_tests {
namespace {

// Holds plain pointers to buttons that belong to the started task, so a Choices value is good only
// while its TaskWorld lives.
struct Choices {
    const engine::GameObject* right = nullptr;
    std::vector<const engine::GameObject*> wrong;
};

// Each case starts its own task type but hands it back as the common base class with its buttons
// sorted, so one test body serves all of them. A new choose-one task needs only a start function
// and an entry in the list below.
struct LateTapCase {
    const char* name;
    std::function<std::pair<letters::LetterloopBaseTask*, Choices>(TaskWorld&)> start;
};

std::pair<letters::LetterloopBaseTask*, Choices> StartWhichLetter(TaskWorld& world) {
    auto& task = world.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", "A,I,E");
    Choices choices;
    // The conditional picks the place to write to: the right pointer, or a new element at the end
    // of wrong. Only the chosen side is evaluated, so the matching bubble adds no empty entry to
    // wrong.
    for (const auto& bubble : task.letterButtons()->LetterButtons())
        (bubble->Letter == task.correctAnswer() ? choices.right : choices.wrong.emplace_back()) = &bubble->gameObject();
    return {&task, choices};
}

std::pair<letters::LetterloopBaseTask*, Choices> StartTouchLetter(TaskWorld& world) {
    auto& task = world.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "A,I,E,O");
    Choices choices;
    // The right button is recognised by identity, not by its letter, and sorted with the same
    // conditional target as above.
    for (const auto& button : task.answerButtons->AnswerButtons())
        (button.get() == task.correctAnswerButton() ? choices.right : choices.wrong.emplace_back()) =
            &button->gameObject();
    return {&task, choices};
}

class AnswersAfterTheRightOne : public ::testing::TestWithParam<LateTapCase> {};

TEST_P(AnswersAfterTheRightOne, NeitherCountNorReact) {
    TaskWorld world;
    auto [task, choices] = GetParam().start(world);
    // A missing right button or an empty wrong list would let the test pass without a single late
    // tap, so both end it here.
    ASSERT_NE(choices.right, nullptr);
    ASSERT_FALSE(choices.wrong.empty());
    auto& driver = world.driver();

    // The answer is accepted at once but reported later, which opens two separate spans for late
    // taps: before pointsGiven turns true and after it.
    world.Tap(*choices.right);
    EXPECT_TRUE(task->hasRightAnswer());
    EXPECT_FALSE(task->pointsGiven()) << "the right answer is reported when the burst ends";
    for (const auto* wrong : choices.wrong) world.Tap(*wrong);  // during the burst
    // The wait carries the task past the end of the burst, so the next taps fall into the second
    // span.
    world.world.Seconds(0.6);
    EXPECT_TRUE(task->pointsGiven());
    for (const auto* wrong : choices.wrong) world.Tap(*wrong);  // during the move
    // The right button is tapped again too. The counts of 1 and the score of 4 below show that the
    // answer is still rewarded only once.
    world.Tap(*choices.right);
    // Another second gives any delayed effect of the late taps time to show before the counters
    // are read.
    world.world.Seconds(1);

    EXPECT_EQ(task->mistakeCount(), 0);
    EXPECT_EQ(driver.MistakeCount, 0);
    EXPECT_EQ(driver.mistakesForDifficultyChange(), 0);
    EXPECT_TRUE(task->correctOnFirstTry());
    EXPECT_EQ(driver.LetterRecognitionCorrectAnswerCount, 1);
    EXPECT_EQ(driver.RoundScore, 4);
}

INSTANTIATE_TEST_SUITE_P(ChooseOneTasks, AnswersAfterTheRightOne,
                         ::testing::Values(LateTapCase{"WhichLetter", StartWhichLetter},
                                           LateTapCase{"TouchLetter", StartTouchLetter}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace tasks_tests
