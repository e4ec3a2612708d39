// The drag-letters task on its real layout: the slots a word uses, the letters given on Easy,
// drops that fill, drops that count, hints, the end of the task, and the words it cannot offer.

#include "core/Draggable.h"
#include "engine/text/Utf8Text.h"
#include "letters/tasks/DragLettersTask.h"
#include "tests/letters/tasks/TaskWorld.h"
#include "tests/support/TempDir.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace tasks_tests {
namespace {

// Every word of the list but the one wanted counts as used in this round.
void OnlyLeave(TaskWorld& world, const std::string& listKey, const std::string& word) {
    // A reference to the driver's own list, so the changes reach the task. They must be made
    // before the task starts, because it chooses its word then.
    auto& used = world.driver().UsedDragLetterWords;
    used.clear();
    std::string list = world->localization().Get(listKey, "Letterloop");
    // Walks the comma-separated list. For "CAT,DOG" start is 0, then 4, then 8, which is past the
    // size of 7 and ends the loop. After the last comma find returns npos, and min turns that into
    // the end of the text.
    for (std::size_t start = 0; start <= list.size();) {
        const auto comma = std::min(list.find(',', start), list.size());
        // An empty word matches no key of the list, so passing "" marks every word as used.
        if (auto key = list.substr(start, comma - start); key != word) used.push_back(key);
        start = comma + 1;
    }
}

// The order matters: the other words are ruled out first, so the choice made during Start can only
// fall on the wanted one.
letters::DragLettersTask& StartWith(TaskWorld& world, const std::string& list, const std::string& word) {
    OnlyLeave(world, list, word);
    return world.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
}

// The buttons follow the letters of the word, so index 1 of CAT is the a. A letter offered in
// addition comes right after them, at index 3.
engine::GameObject& LetterButtonObject(letters::DragLettersTask& task, std::size_t i) {
    return task.letters->LetterButtons()[i]->gameObject();
}

struct PlacementCase {
    int letters;
    std::vector<std::string> slots;
    // Slot3 stands on the centre of the row. Two letters use Slot3 and Slot4 at 0 and 155, a mean
    // of 77.5, which is 0.5 spacings.
    float centre;  // mean x of the slots in use, in slot spacings off the row's centre
};

class SlotPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SlotPlacement, ShowsTheSlotsOfTheWordLength) {
    const auto& c = GetParam();
    TaskWorld world;
    // The layout is created but the task is not started, so the slots are set by ControlSlotNumber
    // alone and not by a chosen word.
    auto* object = world->Instantiate("Tasks/DragLettersTask", &world.canvas());
    auto& holder = *object->GetComponent<letters::DragLettersTask>()->letterSlots;
    holder.ControlSlotNumber(c.letters);
    std::vector<std::string> names;
    float sum = 0;
    for (const auto& slot : holder.GetActiveSlotList()) {
        names.push_back(slot->gameObject().name());
        EXPECT_TRUE(slot->gameObject().activeSelf()) << slot->gameObject().name();
        sum += slot->transform().localPosition.x;
    }
    EXPECT_EQ(names, c.slots);
    // Divided by the count for the mean and by 155, the distance between slots, to get the unit of
    // the table.
    EXPECT_NEAR(sum / static_cast<float>(names.size()) / 155.0f, c.centre, 1e-4);
    // The loop above sees only the slots the holder reports. Counting all its children also
    // catches one that was left visible but is not in the list.
    std::size_t shown = 0;
    for (const auto& child : holder.gameObject().children()) shown += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.slots.size());
}

// Four letters have a set of slots of their own, which keeps them centred. Two and six use the
// common row and so stand half a spacing to the right. Seven is the most the row can show.
INSTANTIATE_TEST_SUITE_P(
    WordLengths, SlotPlacement,
    ::testing::Values(PlacementCase{1, {"Slot3"}, 0}, PlacementCase{2, {"Slot3", "Slot4"}, 0.5f},
                      PlacementCase{3, {"Slot2", "Slot3", "Slot4"}, 0},
                      PlacementCase{4, {"Slot4_0", "Slot4_1", "Slot4_2", "Slot4_3"}, 0},
                      PlacementCase{5, {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5"}, 0},
                      PlacementCase{6, {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "Slot6"}, 0.5f},
                      PlacementCase{7, {"Slot0", "Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "Slot6"}, 0}),
    [](const auto& tested) { return std::to_string(tested.param.letters) + "Letters"; });

TEST(DragLettersTask, SlotRowRefusesANumberItCannotShow) {
    TaskWorld world;
    auto* object = world->Instantiate("Tasks/DragLettersTask", &world.canvas());
    auto& holder = *object->GetComponent<letters::DragLettersTask>()->letterSlots;
    // One more than the row can hold. It must leave an empty list and a message, not a row that is
    // cut short.
    holder.ControlSlotNumber(8);
    EXPECT_TRUE(world.log.Contains("LETTERSLOT HOLDER ERROR: 8 is not a valid number. Holder has 7 slots."));
    EXPECT_TRUE(holder.GetActiveSlotList().empty());
}

TEST(DragLettersTask, EasyOutsideRussianOpensOnlyTheVowelAndEndsWithTheWord) {
    TaskWorld world;
    auto& task = StartWith(world, "DragLetters_Easy_Options", "CAT");
    // The message calls front() on the list, which is valid only when the list has entries;
    // GoogleTest evaluates it only when the check fails, and then there is at least one.
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    EXPECT_EQ(task.taskDescription->text, "Drag the letters into the right places!");
    EXPECT_EQ(task.taskDescriptionAudio, world.Voice("TaskDescription_DragLetters"));
    ASSERT_EQ(task.correctAnswer(), "cat");
    const auto& slots = task.activeSlots();
    ASSERT_EQ(slots.size(), 3u);
    // The consonants c and t are already in place and only the a is left open. Their buttons are
    // hidden to match, so a given letter cannot be dragged a second time.
    EXPECT_TRUE(slots[0]->CorrectLetterSet());
    EXPECT_FALSE(slots[1]->CorrectLetterSet());
    EXPECT_TRUE(slots[2]->CorrectLetterSet());
    EXPECT_FALSE(LetterButtonObject(task, 0).activeSelf());
    EXPECT_TRUE(LetterButtonObject(task, 1).activeSelf());
    EXPECT_FALSE(LetterButtonObject(task, 2).activeSelf());
    // One vowel alone would leave no choice: a vowel the word lacks is offered beside it.
    ASSERT_TRUE(LetterButtonObject(task, 3).activeSelf());
    const auto& extra = task.letters->LetterButtons()[3]->Letter;
    EXPECT_TRUE(task.IsVowel(extra)) << extra;
    EXPECT_NE(extra, "a");
    for (std::size_t i = 4; i < 7; ++i) EXPECT_FALSE(LetterButtonObject(task, i).activeSelf());
    // Letters that were given are not the child's work and add nothing to the count of correct
    // answers.
    EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 0);
    // The key from the list is stored, not the lower-case answer, because the next choice compares
    // keys.
    EXPECT_EQ(world.driver().UsedDragLetterWords.back(), "CAT");
    // The letter's voice, set before the bubble started, stays its clip (no burst sound).
    EXPECT_EQ(task.letters->LetterButtons()[1]->audioSource->clip(), world.Voice("a"));

    world.Drag(LetterButtonObject(task, 1), slots[1]->gameObject());
    EXPECT_TRUE(slots[1]->CorrectLetterSet());
    EXPECT_EQ(slots[1]->audioSource->clip(), world.driver().audioManager()->GetSFX("right"));
    EXPECT_TRUE(slots[1]->audioSource->isPlayingClip());
    // Finishing the word counts all its letters, so CAT adds 3 although only one letter was
    // dragged.
    EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 3);  // the letters of the word
    EXPECT_TRUE(task.askedWord->animator->IsInState("Rotate"));
    // The points do not come with the last letter. The word turns for about a second, then it is
    // spoken, and only when the clip has ended is the task done.
    EXPECT_FALSE(task.pointsGiven());
    world.world.Seconds(1.05);  // the turn ends: the word is spoken, then the task is done
    // Looked up and checked for null first, because the length of this clip sets the second wait.
    const auto* word = world.Voice("CAT");
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(TaskWorld::Speaks(*task.audioSource, word));
    EXPECT_FALSE(task.pointsGiven());
    world.world.Seconds(word->length + 0.05);
    EXPECT_TRUE(task.pointsGiven());
}

// Every word of every Easy list offers at least two different letters to drag, and the one that
// belongs nowhere counts a mistake and flies home, leaving its slot open.
TEST(DragLettersTask, EveryEasyWordOffersAChoiceAndTheOddLetterIsAMistake) {
    // Russian is left out because its Easy level opens every slot and gives no letters beforehand.
    for (const char* language : {"EN", "FI", "JA"}) {
        std::vector<std::string> words;
        {
            // This world serves only to read the list. The braces end it before the loop creates
            // the next one, so two engines never run at once.
            TaskWorld probe({language, GameDifficulty::Easy});
            words = probe.Start<letters::DragLettersTask>("Tasks/DragLettersTask").WordList();
        }
        ASSERT_FALSE(words.empty()) << language;
        for (const auto& word : words) {
            // Each word gets a world of its own, so mistakes and used words from the one before do
            // not carry over.
            TaskWorld world({language, GameDifficulty::Easy});
            auto& task = StartWith(world, "DragLetters_Easy_Options", word);
            ASSERT_EQ(task.wordKey(), word);
            const std::string where = std::string(language) + " " + word;
            std::vector<std::size_t> shown;
            std::vector<std::string> kinds;
            for (std::size_t i = 0; i < task.letters->LetterButtons().size(); ++i) {
                if (!LetterButtonObject(task, i).activeSelf()) continue;
                shown.push_back(i);
                const auto& letter = task.letters->LetterButtons()[i]->Letter;
                // Collects different letters, not bubbles: two bubbles with the same a would still
                // be only one kind and no real choice.
                if (std::find(kinds.begin(), kinds.end(), letter) == kinds.end()) kinds.push_back(letter);
            }
            EXPECT_GE(kinds.size(), 2u) << where << ": every bubble fits every open slot";

            // The offered vowel (the bubble after the word's own), dropped on an open slot.
            const auto odd = engine::utf8::Characters(task.correctAnswer()).size();
            if (std::find(shown.begin(), shown.end(), odd) == shown.end()) continue;  // two vowels of its own
            const auto& slots = task.activeSlots();
            // On Easy some slots are filled from the start, and a drop on one of those would not
            // count, so the first open one is looked for.
            const auto open = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return !s->CorrectLetterSet(); });
            ASSERT_NE(open, slots.end()) << where;
            world.Drag(LetterButtonObject(task, odd), (*open)->gameObject());
            EXPECT_EQ(task.mistakeCount(), 1) << where;
            EXPECT_FALSE((*open)->CorrectLetterSet()) << where;
            // Gives the letter time to fly home before it is checked.
            world.world.Seconds(0.6);
            EXPECT_TRUE(LetterButtonObject(task, odd).activeSelf()) << where << ": the odd letter flies home";
        }
    }
}

TEST(DragLettersTask, InPhonicModeAsksForTheSoundsAndTheLettersSpeakThem) {
    TaskWorld world({"EN", GameDifficulty::Easy, true});
    auto& task = StartWith(world, "DragLetters_Easy_Options", "CAT");
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    EXPECT_EQ(task.taskDescription->text, "Drag the sounds into the right places!");
    EXPECT_EQ(task.taskDescriptionAudio, world.Voice("TaskDescription_PhonicDragLetters"));
    // The answer's own audio is empty in this mode, but the finished word still has its clip on
    // the task's player, as the last check shows.
    EXPECT_EQ(task.correctAnswerAudio, nullptr);
    // Without this the next comparison would also pass if both the clip and the voice were null.
    ASSERT_NE(world.Voice("ph_a"), nullptr);
    EXPECT_EQ(task.letters->LetterButtons()[1]->audioSource->clip(), world.Voice("ph_a"));
    EXPECT_EQ(task.audioSource->clip(), world.Voice("CAT"));  // the finished word is spoken whole
}

TEST(DragLettersTask, RussianEasyOpensEverySlot) {
    TaskWorld world({"RU"});
    auto& task = StartWith(world, "DragLetters_Easy_Options", "WHALE");
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
    ASSERT_EQ(task.correctAnswer(), "кит");
    for (const auto& slot : task.activeSlots()) EXPECT_FALSE(slot->CorrectLetterSet());
    // Slots and pictures use the file name of a letter and not the letter itself: к is k1.
    EXPECT_EQ(task.activeSlots()[0]->value(), "k1");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(LetterButtonObject(task, i).activeSelf());
    EXPECT_EQ(task.letters->LetterButtons()[0]->image->sprite->name, "k1");
}

TEST(DragLettersTask, DropsOnFilledSlotsCountNothingAndOnOtherLettersCountAMistake) {
    TaskWorld world({"EN", GameDifficulty::Medium});
    auto& task = StartWith(world, "DragLetters_Medium_Options", "MOUSE");
    const auto& slots = task.activeSlots();
    ASSERT_EQ(slots.size(), 5u);
    // The letters of MOUSE have the indexes m 0, o 1, u 2, s 3 and e 4, for the buttons and the
    // slots alike.
    world.Drag(LetterButtonObject(task, 0), slots[0]->gameObject());  // m into its slot
    ASSERT_TRUE(slots[0]->CorrectLetterSet());
    EXPECT_FALSE(LetterButtonObject(task, 0).activeSelf());

    world.Drag(LetterButtonObject(task, 1), slots[0]->gameObject());  // o onto the filled m
    // A drop on a filled slot is no answer at all, so neither the task's counter nor the one for
    // the difficulty moves.
    EXPECT_EQ(task.mistakeCount(), 0);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 0);
    world.world.Seconds(0.6);

    for (int i = 0; i < 5; ++i) {
        world.Drag(LetterButtonObject(task, 1), slots[2]->gameObject());  // o onto the open u
        world.world.Seconds(0.6);  // the letter flies home before it is taken again
    }
    // Five wrong drops were made, but the task's mistakes stop at 4 and the driver's spelling
    // count with them. The counter for the difficulty change has no such stop here and reaches 5.
    EXPECT_EQ(task.mistakeCount(), 4);
    EXPECT_EQ(world.driver().SpellingMistakeCount, 4);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 5);
    EXPECT_FALSE(slots[2]->CorrectLetterSet());
    EXPECT_TRUE(LetterButtonObject(task, 1).activeSelf());
}

TEST(DragLettersTask, UpperAndLowerCaseFormsMatchTheSameSlot) {
    TaskWorld world({"EN", GameDifficulty::Medium});
    auto& task = StartWith(world, "DragLetters_Medium_Options", "MOUSE");
    auto& slot = *task.activeSlots()[0];
    bool filled = false;
    // The slot is set up again with the capital form while the button keeps its small m, so the
    // match works only if case is ignored. The first callback reports that the slot was filled.
    slot.InitializeSlot("M", [&] { filled = true; }, [] {}, false);
    ASSERT_EQ(task.letters->LetterButtons()[0]->Letter, "m");
    world.Drag(LetterButtonObject(task, 0), slot.gameObject());
    EXPECT_TRUE(filled);
    EXPECT_TRUE(slot.CorrectLetterSet());
}

TEST(DragLettersTask, PressingAnOpenSlotShowsItsLetterUntilTheFingerLifts) {
    TaskWorld world({"EN", GameDifficulty::Medium});
    auto& task = StartWith(world, "DragLetters_Medium_Options", "MOUSE");
    auto& slot = *task.activeSlots()[1];
    const auto at = world.ScreenOf(slot.gameObject());
    // Press and release are sent separately with a frame after each, so that the state while the
    // finger is down can be checked.
    world->events().PointerDown(at);
    world.world.Frame();
    EXPECT_TRUE(slot.label->gameObject().activeSelf());
    // The label shows the capital letter, although the answer and the buttons use small ones.
    EXPECT_EQ(slot.label->text, "O");
    world->events().PointerUp(at);
    world.world.Frame();
    EXPECT_FALSE(slot.label->gameObject().activeSelf());
}

TEST(DragLettersTask, WrongDropLeavesTheVoiceSpeaking) {
    TaskWorld world({"EN", GameDifficulty::Medium});
    auto& task = StartWith(world, "DragLetters_Medium_Options", "MOUSE");
    // The drop comes right after the start, while the task description is still being spoken; the
    // sound of a mistake must not cut it off.
    world.Drag(LetterButtonObject(task, 1), task.activeSlots()[2]->gameObject());
    EXPECT_EQ(task.mistakeCount(), 1);
    EXPECT_TRUE(TaskWorld::Speaks(*task.audioSource, task.taskDescriptionAudio));
}

TEST(DragLettersTask, ARoundThatUsedEveryWordReusesOneAndSaysSo) {
    TaskWorld world;
    // With every word marked as used there is nothing new to choose. The task must take a used
    // word again and log this once, not stay empty or search forever.
    OnlyLeave(world, "DragLetters_Easy_Options", "");
    auto& task = world.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
    EXPECT_EQ(world.log.Count("every word of DragLetters_Easy_Options is used in this round"), 1u);
    EXPECT_FALSE(task.wordKey().empty());
    EXPECT_FALSE(task.activeSlots().empty());
}

// A content folder of texts only: no voice clips at all, and word lists with words the task
// cannot offer.
class DragLettersFaults : public ::testing::Test {
protected:
    void WriteTexts(const std::string& easy) {
        // The folder has to exist before the stream opens, as a file stream does not create
        // directories.
        std::filesystem::create_directories(content / "loc");
        std::ofstream po(content / "loc" / "EN.po");
        // Writes one entry in PO form: context, key, text and the blank line that ends it. The
        // stream closes when WriteTexts returns, so the texts are on disk before a world reads
        // them.
        auto entry = [&](const char* key, const std::string& text) {
            po << "msgctxt \"Letterloop\"\nmsgid \"" << key << "\"\nmsgstr \"" << text << "\"\n\n";
        };
        entry("DragLetters_Easy_Options", easy);
        // The three words cover the cases: nine letters are too many for seven slots, psst has no
        // vowel to leave open, and cat can be played.
        entry("LONG", "elephants");
        entry("SHH", "psst");
        entry("CAT", "cat");
    }
    testing_support::TempDir content;
};

TEST_F(DragLettersFaults, WordsTooLongOrWithoutAVowelAreReplaced) {
    WriteTexts("LONG,SHH,CAT");
    // Collected over all the seeds, because a run that draws CAT first never meets the other two
    // words and logs nothing about them.
    bool tooLongSeen = false, noVowelSeen = false;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        TaskWorld world({"EN", GameDifficulty::Easy, false, content.path()});
        // The seed is set after the world is built and before the task starts, so it governs the
        // draw of the word.
        core::ListExtensions::Seed(seed);  // each seed draws the three words in another order
        auto& task = world.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
        EXPECT_EQ(task.wordKey(), "CAT");
        EXPECT_EQ(task.activeSlots().size(), 3u);
        EXPECT_FALSE(task.pointsGiven());
        // A word that was turned down must leave no trace: no counted letters, no points and no
        // slot error from the holder.
        EXPECT_EQ(world.driver().SpellingCorrectAnswerCount, 0);
        EXPECT_FALSE(world.log.Contains("LETTERSLOT HOLDER ERROR"));
        tooLongSeen = tooLongSeen || world.log.Contains("the word LONG of DragLetters_Easy_Options cannot be played "
                                                        "(9 letters do not fit the 7 slots); another is chosen");
        noVowelSeen = noVowelSeen || world.log.Contains("the word SHH of DragLetters_Easy_Options cannot be played "
                                                        "(it has no vowel to drag); another is chosen");
    }
    EXPECT_TRUE(tooLongSeen);
    EXPECT_TRUE(noVowelSeen);
}

TEST_F(DragLettersFaults, AMissingWordClipDoesNotStallTheEnd) {
    WriteTexts("CAT");
    TaskWorld world({"EN", GameDifficulty::Easy, false, content.path()});
    auto& task = world.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
    ASSERT_EQ(task.wordKey(), "CAT");
    world.Drag(LetterButtonObject(task, 1), task.activeSlots()[1]->gameObject());
    // The turn lasts about a second. Without a clip there is nothing to wait for after it, so the
    // points must be there by 1.1 s.
    world.world.Seconds(1.1);  // the turn, then no word to wait for
    EXPECT_TRUE(task.pointsGiven());
}

TEST_F(DragLettersFaults, ALetterWithoutItsVoiceStaysSilentWhenDragged) {
    WriteTexts("CAT");
    // The burst sound is there; the letters' voices are not.
    const auto sfx = content / "Audio" / "Letterloop" / "SFX";
    std::filesystem::create_directories(sfx);
    // Only the burst sound is copied in. A letter without a voice would then have just this sound
    // to play by mistake, which the test rules out.
    std::filesystem::copy_file(testing_support::ContentRoot() / "Audio" / "Letterloop" / "SFX" / "bubbleexplode.wav",
                               sfx / "bubbleexplode.wav");
    TaskWorld world({"EN", GameDifficulty::Easy, false, content.path()});
    auto& task = world.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
    // Confirms that the copied sound was loaded; if it were missing too, the silence below would
    // show nothing.
    ASSERT_NE(world.driver().audioManager()->GetSFX("bubbleexplode"), nullptr);
    auto& vowel = LetterButtonObject(task, 1);
    auto* player = vowel.GetComponent<engine::AudioSource>();
    EXPECT_EQ(player->clip(), nullptr);
    const auto at = world.ScreenOf(vowel);
    world->events().PointerDown(at);
    // A press followed by a move of 40 pixels each way starts the drag without a drop, so the
    // player is checked while the letter is held.
    world->events().PointerMove({at.x + 40, at.y + 40});
    world.world.Frame();
    EXPECT_TRUE(vowel.GetComponent<core::Draggable>()->beingDragged());
    EXPECT_FALSE(player->isPlaying());
    // The drag is ended before the world goes, so no pointer is left pressed on the letter.
    world->events().PointerUp({at.x + 40, at.y + 40});
    world.world.Frame();
}

TEST_F(DragLettersFaults, AListWithoutAPlayableWordStillGivesAPlayableTask) {
    WriteTexts("SHH");
    TaskWorld world({"EN", GameDifficulty::Easy, false, content.path()});
    auto& task = world.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
    EXPECT_TRUE(world.log.Contains("no word of DragLetters_Easy_Options can be played"));
    // With no playable word in the list, psst is used after all. As it has no vowel, nothing is
    // given beforehand and all four slots stay open, so the child still has something to do.
    ASSERT_EQ(task.activeSlots().size(), 4u);
    for (const auto& slot : task.activeSlots()) EXPECT_FALSE(slot->CorrectLetterSet());
    EXPECT_FALSE(task.pointsGiven());
}

}  // namespace
}  // namespace tasks_tests

namespace tasks_tests {
namespace {

// The tables the game ships: every word of every list of every language can be played by the
// task, at every difficulty.
TEST(DragLettersTask, EveryWordOfEveryListOfEveryLanguageCanBePlayed) {
    for (const char* language : {"EN", "FI", "RU", "JA"})
        for (const auto difficulty : {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard}) {
            // A new world for each of the twelve pairs of language and difficulty, since both are
            // fixed when it is created.
            TaskWorld world({language, difficulty});
            auto& task = world.Start<letters::DragLettersTask>("Tasks/DragLettersTask");
            const auto words = task.WordList();
            // Also keeps an empty list from passing, because the loop over its words would then
            // check nothing.
            EXPECT_GE(words.size(), 3u) << language << " " << quarn::enums::ToString(difficulty);
            // Unplayable returns the reason as text, and an empty text means the word can be used.
            // Every word is asked about directly, so the result does not depend on which one the
            // task drew.
            for (const auto& word : words)
                EXPECT_EQ(task.Unplayable(word), "") << language << " " << quarn::enums::ToString(difficulty) << ": " << word;
            EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
        }
}

}  // namespace
}  // namespace tasks_tests
