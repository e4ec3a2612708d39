/*
 * Runs a round in which the asked letter is found among bubbles. InitializeTask chooses the holder
 * for the difficulty, then gives option i to bubble i and attaches the right or wrong handler by
 * comparing the letters. The bubbles own the animation and sound around a tap, and the handlers
 * here pass the result on to the base task. Unlike the tasks built on AnswerChoice, this one does
 * its matching in its own loop.
 */
#include "letters/tasks/WhichLetterTask.h"

#include "engine/io/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8Text.h"
#include "letters/GameManager.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

void WhichLetterTask::Start() { testMode = false; }

void WhichLetterTask::InitializeTask(const OptionList* optionList) {
    phonicMode_ = assets::PhonicMode();
    LetterloopBaseTask::InitializeTask(optionList);
    if (!optionList) {
        engine::LogError("WhichLetterTask: no option list");
        return;
    }
    optionListInUse_ = *optionList;
    correctAnswer_ = optionList->CorrectAnswer();
    answers_ = optionList->MemberList();

    auto* driver = assets::Driver();
    // With no driver the round is an Easy one, so the holder choice below still has a value to
    // work with.
    const auto difficulty = driver ? driver->gameDifficulty() : quarn::enums::GameDifficulty::Easy;
    letterButtons_ = difficulty == quarn::enums::GameDifficulty::Hard     ? letterButtonsHard
                     : difficulty == quarn::enums::GameDifficulty::Medium ? letterButtonsMedium
                                                            : letterButtonsEasy;

    // The stored answer is a file name, so it is turned into the letter and put in lower case
    // before it fills the placeholder of the text.
    if (taskDescription)
        taskDescription->text = engine::Localization::Format(
            assets::Text(phonicMode_ ? "WhichLetter_Phonic_TaskDescription" : "WhichLetter_TaskDescription"),
            engine::utf8::ToLower(Converters::FilenameToLetter(correctAnswer_)));

    if (!letterButtons_) {
        engine::LogError("WhichLetterTask: no bubble holder for difficulty {}", static_cast<int>(difficulty));
        return;
    }
    letterButtons_->gameObject().SetActive(true);
    const auto& buttons = letterButtons_->LetterButtons();
    // A mismatch is logged but doesn't stop the round. With 4 options for 5 bubbles, the loop
    // below sets up the first four and leaves the fifth as the layout has it; with 5 options for 4
    // bubbles, the last option is not shown.
    if (buttons.size() != answers_.size())
        engine::LogError("WhichLetterTask: {} options for {} bubbles", answers_.size(), buttons.size());
    for (std::size_t i = 0; i < answers_.size() && i < buttons.size(); ++i) {
        auto* button = buttons[i].get();
        if (!button) continue;
        button->InitializeButton(answers_[i]);
        // Case is ignored, so "a" matches "A". If an option occurs twice, both of its bubbles
        // count as right.
        if (engine::utf8::EqualsIgnoreCase(answers_[i], correctAnswer_))
            button->AssignOnClickListener([this] { HandleCorrectAnswerPress(); }, true, true);
        else
            button->AssignOnClickListener([this] { HandleWrongAnswerPress(); }, false, true);
    }

    taskDescriptionAudio =
        assets::Voice(phonicMode_ ? "TaskDescription_PhonicWhichLetter" : "TaskDescription_WhichLetter");
    // The letter is changed to its file name first, because clips are named after files; phonic
    // mode then selects the "ph_" clip.
    correctAnswerAudio = assets::Voice(assets::LetterClipName(Converters::LetterToFilename(correctAnswer_), phonicMode_));
}

void WhichLetterTask::HandleCorrectAnswerPress() { CountCorrectAnswers(1); }

void WhichLetterTask::HandleWrongAnswerPress() { OnWrongAnswer(); }

}  // namespace letters
