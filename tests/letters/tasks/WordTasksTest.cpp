// The word-picture tasks on their real layouts: written words for a picture, pictures for an
// initial, and first letters dragged to their pictures.

#include "core/Draggable.h"
#include "letters/tasks/PhonicWhatWordTask.h"
#include "letters/tasks/WhatWordTask.h"
#include "letters/tasks/WhichWordTask.h"
#include "tests/letters/tasks/TaskWorld.h"

#include "engine/text/Utf8Text.h"
#include "engine/ui/Text.h"

#include <algorithm>

#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tasks_tests {
namespace {

// One difficulty with the holder of words it uses. Easy and Medium share a holder, so the holder's
// name alone does not identify a case.
struct HolderCase {
    GameDifficulty difficulty;
    const char* options;
    const char* holder;
    std::size_t words;
};

class WhatWordHolders : public ::testing::TestWithParam<HolderCase> {};

TEST_P(WhatWordHolders, UseThreeWordsBelowHardAndFourOnHard) {
    const auto& c = GetParam();
    TaskWorld world({"EN", c.difficulty});
    auto& task = world.Start<letters::WhatWordTask>("Tasks/WhatWordTask", c.options);
    EXPECT_EQ(task.answerButtons()->gameObject().name(), c.holder);
    EXPECT_TRUE(task.answerButtons()->gameObject().activeSelf());
    std::size_t filled = 0;
    // Counts the buttons that were given a word, not the buttons that exist, so a button left
    // empty doesn't pass as an answer.
    for (const auto& button : task.answerButtons()->AnswerButtons()) filled += button->initialized() ? 1 : 0;
    EXPECT_EQ(filled, c.words);
}

// The cases are named by index because "WordsMedium" occurs twice, and GoogleTest rejects
// duplicate names within a suite.
INSTANTIATE_TEST_SUITE_P(Difficulties, WhatWordHolders,
                         ::testing::Values(HolderCase{GameDifficulty::Easy, "COW,DOG,CAT", "WordsMedium", 3},
                                           HolderCase{GameDifficulty::Medium, "COW,DOG,CAT", "WordsMedium", 3},
                                           HolderCase{GameDifficulty::Hard, "COW,DOG,CAT,OWL", "WordsHard", 4}),
                         [](const auto& tested) { return std::to_string(tested.index); });

// The options are keys such as "COW". The labels show the Finnish words for them, "lehmä" for the
// cow, and each voice clip is found by the word as written on the button.
TEST(WhatWordTask, ShowsThePictureAndTheLocalisedWords) {
    TaskWorld world({"FI", GameDifficulty::Medium});
    auto& task = world.Start<letters::WhatWordTask>("Tasks/WhatWordTask", "COW,DOG,CAT");
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    EXPECT_EQ(task.taskDescription->text, "Mikä sana sopii kuvaan?");
    EXPECT_EQ(task.taskDescriptionAudio, world.Voice("TaskDescription_WhatWord"));
    EXPECT_EQ(task.correctAnswerAudio, nullptr);
    std::vector<std::string> labels;
    for (const auto& button : task.answerButtons()->AnswerButtons()) {
        labels.push_back(button->label->text);
        EXPECT_EQ(button->audioSource->clip(), world.Voice(button->label->text));
    }
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"kissa", "koira", "lehmä"}));
    // The right answer is already the localised word, so it equals the label without any change of
    // case.
    EXPECT_EQ(task.correctAnswerButton()->label->text, task.correctAnswer());
    // The picture is found by its key and not by the translated word, so it doesn't depend on the
    // language.
    EXPECT_EQ(task.askedWord->image->sprite->name, task.askedWord->identity());
}

// The tap speaks the word, locks its button, hides the other words and starts the pulse of the
// picture. The answer is counted only after the pulse, which the 0.9 seconds cover.
TEST(WhatWordTask, RightWordPulsesThePictureThenAnswers) {
    TaskWorld world({"EN", GameDifficulty::Medium});
    auto& task = world.Start<letters::WhatWordTask>("Tasks/WhatWordTask", "COW,DOG,CAT");
    auto* right = task.correctAnswerButton();
    world.Tap(right->gameObject());
    EXPECT_TRUE(right->audioSource->isPlaying());
    EXPECT_FALSE(right->Button()->interactable);
    for (const auto& button : task.answerButtons()->AnswerButtons())
        EXPECT_EQ(button->gameObject().activeSelf(), button.get() == right);
    EXPECT_TRUE(task.askedWord->animator->IsInState("Pulse"));
    EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 0);
    world.world.Seconds(0.9);
    EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 1);
    EXPECT_TRUE(task.pointsGiven());
}

TEST(WhatWordTask, WrongWordsCountAtMostFourMistakes) {
    TaskWorld world({"EN", GameDifficulty::Medium});
    auto& task = world.Start<letters::WhatWordTask>("Tasks/WhatWordTask", "COW,DOG,CAT");
    letters::AnswerButton* wrong = nullptr;
    // The loop keeps the last wrong button it meets. Any wrong one will do, and three different
    // words ensure that there is one.
    for (const auto& button : task.answerButtons()->AnswerButtons())
        if (button.get() != task.correctAnswerButton()) wrong = button.get();
    // Five taps on the same word raise the mistake count to 4, where it stops, and the count for
    // the difficulty to 5.
    for (int i = 0; i < 5; ++i) world.Tap(wrong->gameObject());
    EXPECT_EQ(world.driver().SpellingMistakeCount, 4);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 5);
    EXPECT_TRUE(wrong->gameObject().activeSelf());
}

// A setting of language, difficulty and phonic form, with the sentence it must show and the name
// of the clip it must ask for.
struct InitialCase {
    Setting setting;
    const char* description;
    const char* clip;
};

class WhichWordInitials : public ::testing::TestWithParam<InitialCase> {};

// The initial comes from the word in the current language, not from the key: CAT asks for "c" in
// English but for "k" in Finnish, where the word is "kissa".
TEST_P(WhichWordInitials, AskForTheInitialOfTheRightWord) {
    const auto& c = GetParam();
    TaskWorld world(c.setting);
    // Every option is the same picture, so the asked initial is known.
    auto& task = world.Start<letters::WhichWordTask>("Tasks/WhichWordTask", "CAT,CAT,CAT,CAT");
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    EXPECT_EQ(task.taskDescription->text, c.description);
    // Needed beside the next check, which would also pass if the task and the lookup both found no
    // clip.
    EXPECT_NE(task.correctAnswerAudio, nullptr);
    EXPECT_EQ(task.correctAnswerAudio, world.Voice(c.clip));
}

// The sentence shows a small letter throughout, but the clip names differ: a capital in the Latin
// cases, the prefix "ph_" in the phonic one and a small letter in Russian. The index is part of
// each test name because English occurs twice.
INSTANTIATE_TEST_SUITE_P(
    Languages, WhichWordInitials,
    ::testing::Values(InitialCase{{"EN", GameDifficulty::Hard, false}, "Which word starts with the letter c?", "C"},
                      InitialCase{{"EN", GameDifficulty::Hard, true}, "Which word starts with the sound c?", "ph_C"},
                      InitialCase{{"FI", GameDifficulty::Hard, false}, "Mikä sana alkaa kirjaimella k?", "K"},
                      InitialCase{{"RU", GameDifficulty::Hard, false}, "Какое слово начинается на букву к?", "к"},
                      InitialCase{{"JA", GameDifficulty::Hard, false}, "「n」ではじまることばはどれかな？", "N"}),
    [](const auto& tested) { return std::to_string(tested.index) + "_" + tested.param.setting.language; });

TEST(WhichWordTask, AWordWrittenWithACapitalAsksForTheSmallLetter) {
    // Declared before the world, so it is destroyed after it and the folder outlives everything
    // that reads from it.
    testing_support::TempDir content;
    std::filesystem::create_directories(content / "loc");
    // The stream is a temporary that closes at the end of this statement, so the table is
    // completely on disk before the world is made. It writes the word as "Cat", with a capital, to
    // tell the two uses of the initial apart: the sentence lowers it to "c", while the clip is
    // asked for as "C".
    std::ofstream(content / "loc" / "EN.po") << "msgctxt \"Letterloop\"\nmsgid \"WhichWord_TaskDescription\"\n"
                                                "msgstr \"Starts with {0}?\"\n\nmsgctxt \"Letterloop\"\n"
                                                "msgid \"CAT\"\nmsgstr \"Cat\"\n";
    // The fourth setting replaces the content folder. It holds nothing but the table, so the clip
    // can't be found, and the log reveals the name that was asked for.
    TaskWorld world({"EN", GameDifficulty::Hard, false, content.path()});
    auto& task = world.Start<letters::WhichWordTask>("Tasks/WhichWordTask", "CAT,CAT,CAT,CAT");
    EXPECT_EQ(task.taskDescription->text, "Starts with c?");
    EXPECT_TRUE(world.log.Contains("Language Dependant Audio Clip C_EN not found"));  // asked as written
}

// The wrong picture is tapped first, because a right answer hides the wrong ones. It also means
// that the later right answer can't count as a first try.
TEST(WhichWordTask, RightPictureTurnsThenAnswersAndWrongPicturesCount) {
    TaskWorld world({"EN", GameDifficulty::Hard});
    auto& task = world.Start<letters::WhichWordTask>("Tasks/WhichWordTask", "CAT,DOG,FISH,BEAR");
    auto* right = task.correctImageButton();
    ASSERT_NE(right, nullptr);
    letters::ImageButton* wrong = nullptr;
    for (const auto& button : task.imageButtons->ImageButtons()) {
        EXPECT_EQ(button->image->sprite->name, button->identity());
        if (button.get() != right) wrong = button.get();
    }
    for (int i = 0; i < 5; ++i) world.Tap(wrong->gameObject());
    EXPECT_EQ(task.mistakeCount(), 4);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 5);
    // The clip is named after the small English word, which here is the key in small letters, such
    // as "dog" for "DOG".
    EXPECT_EQ(wrong->audioSource->clip(), world.Voice(engine::utf8::ToLower(wrong->identity())));

    world.Tap(right->gameObject());
    EXPECT_TRUE(right->animator->IsInState("Rotate"));
    EXPECT_FALSE(wrong->gameObject().activeSelf());
    // The right picture has to finish its turn before the answer counts; the 0.9 seconds below
    // cover it.
    EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 0);
    world.world.Seconds(0.9);
    EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 1);
    EXPECT_FALSE(task.correctOnFirstTry());
}

// Starts the phonic task with three words for each test. Two of them, COW and CAT, share their
// first sound, while DOG has one of its own, so both exchangeable and wrong drops can be tried.
class PhonicWhatWord : public ::testing::Test {
protected:
    TaskWorld world{{"EN", GameDifficulty::Medium, true}};
    // Set by SetUp and valid only as long as the world above it.
    letters::PhonicWhatWordTask* task = nullptr;

    void SetUp() override { task = &world.Start<letters::PhonicWhatWordTask>("Tasks/PhonicWhatWordTask", "COW,DOG,CAT"); }

    // The index of the container whose picture shows the word.
    std::size_t ContainerOf(std::string_view word) {
        // Compares keys such as "DOG", not the words of a language. An unknown word gives the
        // number of containers, which is one past the last index, and the two functions below use
        // the result unchecked. Pass only words from the option list.
        const auto& containers = task->optionContainers->OptionContainers();
        for (std::size_t i = 0; i < containers.size(); ++i)
            if (containers[i]->Image()->identity() == word) return i;
        return containers.size();
    }
    // Letters, slots and containers run in parallel, so the index of a picture also finds its
    // letter and its slot. This holds after a drop too, when the letter is inactive but still in
    // the list.
    engine::GameObject& LetterOf(std::string_view word) {
        return task->optionContainerLetterButtons()[ContainerOf(word)]->gameObject();
    }
    engine::GameObject& SlotOf(std::string_view word) {
        return task->optionContainerLetterSlots()[ContainerOf(word)]->gameObject();
    }
};

// The pointer is driven step by step here, because Drag would already have released the letter
// when the checks run.
TEST_F(PhonicWhatWord, DraggingALetterSpeaksItsSound) {
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    EXPECT_EQ(task->taskDescription->text, "Drag the first sound of each word to its picture!");
    EXPECT_EQ(task->taskDescriptionAudio, world.Voice("TaskDescription_PhonicWhatWord"));
    auto& letter = LetterOf("DOG");
    const auto at = world.ScreenOf(letter);
    world->events().PointerDown(at);
    // The press alone is not yet a drag; the letter is moved 40 pixels each way and the world gets
    // a frame before the sound is checked.
    world->events().PointerMove({at.x + 40, at.y + 40});
    world.world.Frame();
    auto* player = letter.GetComponent<engine::AudioSource>();
    EXPECT_EQ(player->clip(), world.Voice("ph_d"));
    EXPECT_TRUE(player->isPlayingClip());
    // Released only now, since the checks above are about a letter that is still held.
    world->events().PointerUp({at.x + 40, at.y + 40});
    world.world.Frame();
}

TEST_F(PhonicWhatWord, RightDropsFillTheSlotsAndTheLastOneAnswers) {
    world.Drag(LetterOf("DOG"), SlotOf("DOG"));
    EXPECT_TRUE(task->optionContainerLetterSlots()[ContainerOf("DOG")]->CorrectLetterSet());
    EXPECT_FALSE(LetterOf("DOG").activeSelf());
    EXPECT_TRUE(TaskWorld::Speaks(*task->audioSource, world.driver().audioManager()->GetSFX("right")));
    // One filled slot out of three gives the "right" sound but no answer yet.
    EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 0);
    // COW and CAT both start with c: either letter fills either slot.
    world.Drag(LetterOf("COW"), SlotOf("CAT"));
    world.Drag(LetterOf("CAT"), SlotOf("COW"));
    // The count was still 0 after the first drop. With all three slots filled it stands at 3, one
    // for each word.
    EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 3);
    EXPECT_TRUE(task->pointsGiven());
    EXPECT_TRUE(task->correctOnFirstTry());
}

// The slot of CAT wants c, so the d of DOG is refused: the slot stays open and the letter glides
// back. After 0.6 seconds it has landed and is active and visible, ready for another try.
TEST_F(PhonicWhatWord, WrongDropCountsAndTheLetterFliesHome) {
    auto& letter = LetterOf("DOG");
    auto* drag = letter.GetComponent<core::Draggable>();
    world.Drag(letter, SlotOf("CAT"));
    EXPECT_EQ(task->mistakeCount(), 1);
    EXPECT_EQ(world.driver().SpellingMistakeCount, 1);
    EXPECT_FALSE(task->optionContainerLetterSlots()[ContainerOf("CAT")]->CorrectLetterSet());
    EXPECT_TRUE(drag->gliding());
    world.world.Seconds(0.6);
    EXPECT_FALSE(drag->gliding());
    EXPECT_TRUE(letter.activeSelf());
    EXPECT_TRUE(letter.GetComponent<engine::Image>()->enabled());
}

// Five refused drops leave both mistake counts at 4 and the count for the difficulty at 5. No slot
// is filled, so the task gives no points.
TEST_F(PhonicWhatWord, WrongDropsCountAtMostFourMistakesButEveryOneForTheDifficulty) {
    for (int i = 0; i < 5; ++i) {
        world.Drag(LetterOf("DOG"), SlotOf("CAT"));
        world.world.Seconds(0.6);  // the letter flies home before it is taken again
    }
    EXPECT_EQ(task->mistakeCount(), 4);
    EXPECT_EQ(world.driver().SpellingMistakeCount, 4);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 5);
    EXPECT_FALSE(task->correctOnFirstTry());
    EXPECT_FALSE(task->pointsGiven());
}

}  // namespace
}  // namespace tasks_tests
