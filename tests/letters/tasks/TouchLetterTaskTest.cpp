// The touch-letter task on its real layout: the falling bubble, the four answers, the right
// answer bursting the bubble, wrong answers counting, and the phonic form without a bubble.

#include "letters/tasks/TouchLetterTask.h"
#include "tests/letters/tasks/TaskWorld.h"

#include "engine/text/Utf8Text.h"
#include "engine/ui/Text.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tasks_tests {
namespace {

// Returns the first button that isn't the right one, compared by address and not by label. It
// gives nullptr when the right button is the only one, and the caller uses the result unchecked,
// so the task needs at least two answers.
letters::AnswerButton* WrongAnswer(letters::TouchLetterTask& task) {
    for (const auto& button : task.answerButtons->AnswerButtons())
        if (button.get() != task.correctAnswerButton()) return button.get();
    return nullptr;
}

// The options arrive as capitals, while the buttons show small letters.
TEST(TouchLetterTask, FillsTheAnswersAndLetsTheBubbleFall) {
    TaskWorld world;
    auto& task = world.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "A,I,E,O");
    // The streamed front() is evaluated only when the check fails, so it never reads an empty
    // list.
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    EXPECT_EQ(task.taskDescription->text, "Touch the falling letter that is the same!");
    EXPECT_EQ(task.taskDescriptionAudio, world.Voice("TaskDescription_TouchLetter"));
    EXPECT_EQ(task.correctAnswerAudio, nullptr);
    std::vector<std::string> labels;
    for (const auto& button : task.answerButtons->AnswerButtons()) labels.push_back(button->label->text);
    // The test makes no claim about which button gets which letter, so the labels are sorted
    // before they are compared.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"a", "e", "i", "o"}));
    ASSERT_NE(task.correctAnswerButton(), nullptr);
    // correctAnswer() keeps the spelling of the option list, such as "A", so it has to be lowered
    // before it can equal the label "a".
    EXPECT_EQ(task.correctAnswerButton()->label->text, engine::utf8::ToLower(task.correctAnswer()));

    auto& bubble = task.questionButton->transform();
    EXPECT_TRUE(task.questionButton->gameObject().activeSelf());
    // The bubble is visible, but its button component is off: it shows the question and is not an
    // answer itself.
    EXPECT_FALSE(task.questionButton->Button()->enabled());
    EXPECT_TRUE(task.questionButtonIsMoving());
    const float y = bubble.localPosition.y;
    world.world.Frames(6);
    // Six frames at 60 a second are a tenth of a second, so a speed of 100 would move the bubble
    // down by 10. The tolerance of 0.5 absorbs rounding.
    EXPECT_NEAR(bubble.localPosition.y, y - 6 * task.questionButtonFallSpeed / 60, 0.5);
}

// Label and clip are noted after the task has filled the button. Later calls through either the
// letter or the word form must leave both as they were.
TEST(TouchLetterTask, AnswerButtonsAreFilledOnceInTheirLife) {
    TaskWorld world;
    auto& task = world.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "A,I,E,O");
    auto& button = *task.answerButtons->AnswerButtons()[0];
    const auto label = button.label->text;
    const auto* clip = button.audioSource->clip();
    button.InitializeButtonWithLetter("Z");
    button.InitializeButtonWithWord("COW");
    EXPECT_EQ(button.label->text, label);
    EXPECT_EQ(button.audioSource->clip(), clip);
}

TEST(TouchLetterTask, BubbleAtTheEndHeightJumpsBackToItsColumn) {
    TaskWorld world;
    auto& task = world.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "A,I,E,O");
    // With a single start column the x after the jump is certain, however the task picks among its
    // columns.
    task.questionButtonXStartPositions = {123};
    auto& bubble = task.questionButton->transform();
    for (int fall = 0; fall < 3; ++fall) {
        // The bubble is put exactly at the end height and away from its column, so one frame has
        // to correct both x and y. Three rounds show that the jump works again after each fall.
        bubble.localPosition = {-40, static_cast<float>(task.questionButtonEndYPosition), 0};
        world.world.Frame();
        EXPECT_EQ(bubble.localPosition.x, 123);
        // The exact comparison holds because the frame that makes the jump adds no falling
        // distance of its own.
        EXPECT_EQ(bubble.localPosition.y, static_cast<float>(task.questionButtonStartYPosition));
    }
}

// The tap has two stages. The letter is spoken, the fall stops and the burst begins at once; the
// answer is counted only after the burst, which the half second of waiting covers.
TEST(TouchLetterTask, RightAnswerStopsTheFallAndAnswersWhenTheBubbleHasBurst) {
    TaskWorld world;
    auto& task = world.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "A,I,E,O");
    auto* right = task.correctAnswerButton();
    world.Tap(right->gameObject());
    EXPECT_TRUE(TaskWorld::Speaks(*right->audioSource, world.Voice(task.correctAnswer())));
    EXPECT_FALSE(task.questionButtonIsMoving());
    EXPECT_TRUE(task.questionButton->animator->IsInState("Explode"));
    EXPECT_EQ(world.driver().LetterRecognitionCorrectAnswerCount, 0);
    world.world.Seconds(0.5);
    EXPECT_EQ(world.driver().LetterRecognitionCorrectAnswerCount, 1);
    EXPECT_TRUE(task.pointsGiven());
}

// All six taps hit the same wrong button, which works only because it stays active and
// interactable. The task's and the driver's mistake counts stop at 4, while the count that steers
// the difficulty goes on to 6.
TEST(TouchLetterTask, WrongAnswersCountAndTheBubbleFallsOn) {
    TaskWorld world;
    auto& task = world.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "A,I,E,O");
    auto* wrong = WrongAnswer(task);
    for (int i = 0; i < 6; ++i) world.Tap(wrong->gameObject());
    EXPECT_EQ(task.mistakeCount(), 4);
    EXPECT_EQ(world.driver().LetterRecognitionMistakeCount, 4);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 6);
    EXPECT_TRUE(task.questionButtonIsMoving());
    EXPECT_TRUE(wrong->Button()->IsInteractable());
    EXPECT_FALSE(task.pointsGiven());
}

TEST(TouchLetterTask, PhonicModeHasNoBubbleAndAnswersAtOnce) {
    // The third setting turns the phonic form on.
    TaskWorld world({"FI", GameDifficulty::Medium, true});
    auto& task = world.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "K,S,M,R");
    EXPECT_EQ(task.taskDescription->text, "Kosketa kirjainta, jonka kuulet!");
    EXPECT_EQ(task.taskDescriptionAudio, world.Voice("TaskDescription_PhonicTouchLetter"));
    EXPECT_EQ(task.correctAnswerAudio, world.Voice("ph_" + task.correctAnswer()));
    EXPECT_FALSE(task.questionButton->gameObject().activeSelf());
    EXPECT_FALSE(task.questionButtonIsMoving());
    // Even a direct request to move is refused in this form, so no caller can start the hidden
    // bubble.
    task.ControlQuestionButtonMove(true);
    EXPECT_FALSE(task.questionButtonIsMoving());

    auto* right = task.correctAnswerButton();
    EXPECT_EQ(right->audioSource->clip(), world.Voice("ph_" + task.correctAnswer()));
    world.Tap(right->gameObject());
    // There is no burst to wait for here, so the answer counts without the half second that the
    // bubble form needs.
    EXPECT_EQ(world.driver().LetterRecognitionCorrectAnswerCount, 1);
    EXPECT_FALSE(right->Button()->interactable);
    // Once answered, the right button alone stays visible, and it can't be pressed a second time.
    for (const auto& button : task.answerButtons->AnswerButtons())
        EXPECT_EQ(button->gameObject().activeSelf(), button.get() == right);
}

// The options are file names such as "g1", not letters. The labels show the Cyrillic letter, here
// "ж" for "g1", while the voice clip is still looked up by file name.
TEST(TouchLetterTask, RussianAnswersShowCyrillicLetters) {
    TaskWorld world({"RU"});
    auto& task = world.Start<letters::TouchLetterTask>("Tasks/TouchLetterTask", "a1,b1,c1,g1");
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    std::vector<std::string> labels;
    for (const auto& button : task.answerButtons->AnswerButtons()) labels.push_back(button->label->text);
    // Sorting compares UTF-8 bytes, which follow the order of the code points, so "ж" comes last.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"а", "б", "в", "ж"}));
    EXPECT_EQ(task.correctAnswerButton()->audioSource->clip(), world.Voice(task.correctAnswer()));
}

}  // namespace
}  // namespace tasks_tests
