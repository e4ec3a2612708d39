#pragma once
// Spell a pictured word by dragging its letters into the slot row. The task draws its own word
// from the difficulty's list ("DragLetters_<Difficulty>_Options"), one not yet used in the
// round. On Easy outside Russian the consonants stand in their slots already and only the
// vowels are dragged; when they are all one vowel, a vowel the word lacks is offered beside
// them, so the child has a choice. The letters to drag close up in a row under the slots in use.
//   right drop:  CorrectAnswerCheck; once every slot is filled,
//                GameManager.AddCorrectAnswer(DragLettersTask, letters) and the picture turns
//   turn ends:   HandleCorrectAnswerPress -> WaitUntilSoundEnd: the word is spoken, then the
//                base right answer
//   wrong drop:  OnWrongAnswer: a mistake counted (no voice stopped, no wrong-answer picture);
//                the letter flies home
// A word the task cannot offer (more letters than the slot row, or on Easy no letter to drag)
// is logged and another one chosen; a list whose words are all used in the round is logged
// and a used word comes again.

#include "engine/scene/Routine.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/tasks/AnimatedImage.h"
#include "letters/tasks/LetterButtonHolder.h"
#include "letters/tasks/LetterSlotHolder.h"

#include <string>
#include <vector>

namespace letters {

class DragLettersTask : public LetterloopBaseTask {
public:
    // --- Layout configuration
    engine::Ref<AnimatedImage> askedWord;
    engine::Ref<LetterButtonHolder> letters;  // each bubble has a Draggable
    engine::Ref<LetterSlotHolder> letterSlots;
    // The letters to drag close up into one row, this far apart (centre to centre), under the
    // middle of the slots in use, in the order the layout sets them out; 0 leaves them in place.
    float letterSpacing = 0;

    // Letters dragged on Easy ("y" is not among them).
    const std::vector<std::string> vowels{"a", "e", "i", "o", "u", "ä", "ö", "å", "æ", "ü", "ø", "í", "ó", "ú"};

    void InitializeTask(const OptionList* optionList) override;
    LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::DragLettersTask; }
    void StartTask() override;
    void CorrectAnswerCheck();
    void HandleCorrectAnswerPress();
    void HandleWrongAnswerPress();

    // The chosen word key, and the localised word whose letters are dragged.
    const std::string& wordKey() const { return wordKey_; }
    const std::string& correctAnswer() const { return correctAnswer_; }
    const std::vector<engine::Ref<LetterSlot>>& activeSlots() const { return activeSlots_; }
    bool IsVowel(std::string_view letter) const;
    // Why the word (a key of the language's table) cannot be offered here; empty when it can.
    std::string Unplayable(const std::string& word) const;
    // The words of the difficulty's list in the current language.
    std::vector<std::string> WordList() const;

    void Start() override;

protected:
    void ReactToWrongAnswer() override;

private:
    engine::Routine WaitUntilSoundEnd();
    // Easy outside Russian: only vowels are dragged.
    bool OnlyVowelsOpen() const;
    std::string ChooseWord();
    // Easy: one more vowel to drag when the word's open letters leave nothing to choose.
    void OfferAChoice(const std::vector<std::string>& characters);
    // Slots and letters read as one group whatever the word's length (letterSpacing).
    void GatherLetters();

    std::string wordKey_;
    std::string correctAnswer_;
    std::vector<engine::Ref<LetterSlot>> activeSlots_;
    const engine::AudioClip* wordAudio_ = nullptr;
    bool phonicMode_ = false;
};

}  // namespace letters
