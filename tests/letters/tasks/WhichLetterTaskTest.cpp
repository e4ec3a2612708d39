// The which-letter task on its real layout: the bubbles of the difficulty, the spoken and
// written description, a right bubble that bursts before it answers, wrong bubbles that count.

#include "letters/tasks/WhichLetterTask.h"
#include "tests/letters/tasks/TaskWorld.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace tasks_tests {
namespace {

letters::LetterButton* BubbleOf(letters::WhichLetterTask& task, bool right) {
    for (const auto& bubble : task.letterButtons()->LetterButtons())
        if ((bubble->Letter == task.correctAnswer()) == right) return bubble.get();
    return nullptr;
}

// One difficulty with the row it must show. The options hold one letter for each bubble, and shown
// is both the name of the row's object and the name of the test case.
struct RowCase {
    GameDifficulty difficulty;
    const char* options;
    std::size_t bubbles;
    const char* shown;
};

class WhichLetterRows : public ::testing::TestWithParam<RowCase> {};

// Exactly one of the three rows may be visible, so the test checks the chosen row and then that
// the other two are switched off.
TEST_P(WhichLetterRows, ShowTheRowOfTheDifficulty) {
    const auto& c = GetParam();
    TaskWorld world({"EN", c.difficulty});
    auto& task = world.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", c.options);
    ASSERT_NE(task.letterButtons(), nullptr);
    EXPECT_EQ(task.letterButtons()->gameObject().name(), c.shown);
    // This also covers the parents: a row that is active under an inactive parent would not be
    // seen.
    EXPECT_TRUE(task.letterButtons()->gameObject().activeInHierarchy());
    EXPECT_EQ(task.letterButtons()->LetterButtons().size(), c.bubbles);
    for (const char* row : {"BubblesEasy", "BubblesMedium", "BubblesHard"}) {
        // The string_view makes this a comparison of the characters; two plain char pointers would
        // be compared by address.
        if (std::string_view(row) == c.shown) continue;
        EXPECT_FALSE(task.gameObject().Find(row)->activeSelf()) << row;
    }
}

// The row names serve as test names because they differ from each other and hold only letters,
// which GoogleTest requires of a parameter name.
INSTANTIATE_TEST_SUITE_P(Difficulties, WhichLetterRows,
                         ::testing::Values(RowCase{GameDifficulty::Easy, "A,I,E", 3, "BubblesEasy"},
                                           RowCase{GameDifficulty::Medium, "A,I,E,O", 4, "BubblesMedium"},
                                           RowCase{GameDifficulty::Hard, "A,I,E,O,U", 5, "BubblesHard"}),
                         [](const auto& tested) { return std::string(tested.param.shown); });

TEST(WhichLetterTask, SpeaksTheDescriptionThenTheLetter) {
    TaskWorld world;
    // Taken before the task starts, as the base for the moment when the letter is due.
    const double started = world->time();
    // Three equal options make the right answer B, whichever one the task picks.
    auto& task = world.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", "B,B,B");
    EXPECT_EQ(task.taskDescription->text, "Find the letter b!");
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    const auto* description = world.Voice("TaskDescription_WhichLetter");
    // Without this check a missing clip would let the comparison below pass with null on both
    // sides.
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(task.taskDescriptionAudio, description);
    EXPECT_EQ(task.correctAnswerAudio, world.Voice("B"));
    EXPECT_FALSE(task.touchBlocker->activeSelf());
    // The letter waits for the whole description.
    EXPECT_TRUE(TaskWorld::Speaks(*task.audioSource, description));
    // The source already holds the letter as its own clip while the description is spoken over it,
    // so only the start time shows that the letter waits.
    EXPECT_EQ(task.audioSource->clip(), world.Voice("B"));
    // The letter is due one frame after the start plus the length of the description. With a start
    // at 0 and a description of 2 seconds, that is one frame after second 2, give or take a frame
    // and a half.
    EXPECT_NEAR(task.audioSource->playStartTime(), started + testing_support::TestWorld::kFrame + description->length,
                testing_support::TestWorld::kFrame * 1.5);
}

// Only the written description uses the Cyrillic letter. The voice clip and the bubble's sprite
// are both found under the file name "g1".
TEST(WhichLetterTask, InRussianShowsTheCyrillicLetterAndAsksByFileName) {
    TaskWorld world({"RU"});
    auto& task = world.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", "g1,g1,g1");
    EXPECT_EQ(task.taskDescription->text, "Найди букву ж!");
    EXPECT_EQ(task.correctAnswerAudio, world.Voice("g1"));
    EXPECT_EQ(task.taskDescriptionAudio, world.Voice("TaskDescription_WhichLetter"));
    EXPECT_EQ(task.letterButtons()->LetterButtons()[0]->image->sprite->name, "g1");
}

// The letter's clip takes the prefix "ph_", and the bubble carries the same sound that the task
// asks for.
TEST(WhichLetterTask, InPhonicModeAsksForTheSound) {
    TaskWorld world({"FI", GameDifficulty::Easy, true});
    auto& task = world.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", "A,A,A");
    EXPECT_EQ(task.taskDescription->text, "Etsi äänne a!");
    EXPECT_EQ(task.taskDescriptionAudio, world.Voice("TaskDescription_PhonicWhichLetter"));
    EXPECT_EQ(task.correctAnswerAudio, world.Voice("ph_A"));
    EXPECT_EQ(task.letterButtons()->LetterButtons()[0]->letterSound(), world.Voice("ph_A"));
}

TEST(WhichLetterTask, RightBubbleBurstsSpeaksAndAnswersWhenTheBurstEnds) {
    TaskWorld world;
    auto& task = world.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", "A,I,E");
    auto* bubble = BubbleOf(task, true);
    ASSERT_NE(bubble, nullptr);
    // Read before the tap, so that the checks measure the change made by this one answer.
    const int before = world.driver().LetterRecognitionCorrectAnswerCount;

    world.Tap(bubble->gameObject());
    // The burst sound is the bubble's own clip; the letter is spoken over it.
    const auto* burst = world.driver().audioManager()->GetSFX("bubbleexplode");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(bubble->audioSource->clip(), burst);
    EXPECT_TRUE(bubble->audioSource->isPlayingClip());
    EXPECT_TRUE(TaskWorld::Speaks(*bubble->audioSource, world.Voice(task.correctAnswer())));
    EXPECT_TRUE(bubble->animator->IsInState("Explode"));
    // During the burst the answer is neither counted nor rewarded; both follow within the half
    // second below.
    EXPECT_EQ(world.driver().LetterRecognitionCorrectAnswerCount, before);
    EXPECT_FALSE(task.pointsGiven());

    world.world.Seconds(0.5);
    EXPECT_EQ(world.driver().LetterRecognitionCorrectAnswerCount, before + 1);
    EXPECT_TRUE(task.pointsGiven());
    EXPECT_TRUE(task.correctOnFirstTry());
    // An answer without a mistake brings the score of this first round to 4.
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_NE(world.driver().fireworks(), nullptr);
}

TEST(WhichLetterTask, WrongBubbleCountsAtMostFourMistakesButEveryOneForTheDifficulty) {
    TaskWorld world;
    auto& task = world.Start<letters::WhichLetterTask>("Tasks/WhichLetterTask", "A,I,E");
    auto* wrong = BubbleOf(task, false);
    ASSERT_NE(wrong, nullptr);
    // Five taps on one bubble give 4 in each of the capped counts and 5 in the count for the
    // difficulty. The bubble must stay in place, or the later taps would hit nothing.
    for (int i = 0; i < 5; ++i) {
        world.Tap(wrong->gameObject());
        EXPECT_TRUE(TaskWorld::Speaks(*wrong->audioSource, world.Voice(wrong->Letter)));
        EXPECT_FALSE(TaskWorld::Speaks(*task.audioSource, task.taskDescriptionAudio));  // the task voice stops
    }
    EXPECT_EQ(task.mistakeCount(), 4);
    EXPECT_EQ(world.driver().MistakeCount, 4);
    EXPECT_EQ(world.driver().LetterRecognitionMistakeCount, 4);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 5);
    EXPECT_FALSE(task.correctOnFirstTry());
    EXPECT_TRUE(wrong->gameObject().activeInHierarchy());
    EXPECT_FALSE(task.pointsGiven());
    // A right bubble answers within half a second, so a full second shows that a wrong one doesn't
    // answer late either.
    world.world.Seconds(1);
    EXPECT_EQ(world.driver().LetterRecognitionCorrectAnswerCount, 0);
}

// The task is built and initialised by hand instead of through Start, which leaves it filled with
// bubbles but not yet started. In this state the blocker must cover them.
TEST(WhichLetterTask, TouchBlockerKeepsTapsAwayUntilTheTaskStarts) {
    TaskWorld world;
    auto* object = world->Instantiate("Tasks/WhichLetterTask", &world.canvas());
    auto& task = *object->GetComponent<letters::WhichLetterTask>();
    letters::OptionList list;
    list.Create("A,I,E", LetterloopTaskType::WhichLetterTask, GameDifficulty::Easy);
    task.InitializeTask(&list);
    world.world.Frame();
    EXPECT_TRUE(task.touchBlocker->activeSelf());
    // In a started task this same tap would count as a mistake.
    world.Tap(BubbleOf(task, false)->gameObject());
    EXPECT_EQ(task.mistakeCount(), 0);
}

}  // namespace
}  // namespace tasks_tests
