/*
 * Runs a round in which a picture is chosen by the first letter of its word. InitializeTask takes
 * that letter from the translated word and uses it for both the description and the spoken clip,
 * then wires the picture buttons. A right tap goes to CorrectAnswerAnimation, which turns the
 * picture, and the picture's own callback counts the answer afterwards.
 */
#include "letters/tasks/WhichWordTask.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8Text.h"
#include "letters/GameManager.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

void WhichWordTask::Start() { testMode = false; }

void WhichWordTask::InitializeTask(const OptionList* optionList) {
    phonicMode_ = assets::PhonicMode();
    LetterloopBaseTask::InitializeTask(optionList);
    if (!optionList) {
        engine::LogError("WhichWordTask: no option list");
        return;
    }
    optionListInUse_ = *optionList;
    answers_ = optionList->MemberList();
    correctAnswer_ = assets::Text(engine::utf8::ToUpper(optionList->CorrectAnswer()));
    // The letter comes from the translated word, since the key may start differently: if the text
    // under "DOG" is "KOIRA", the letter is "K". Taking a whole UTF-8 character keeps a letter
    // such as "Ä", which has two bytes, in one piece.
    const std::string initial = engine::utf8::FirstCharacter(correctAnswer_);

    if (taskDescription)
        taskDescription->text = engine::Localization::Format(
            assets::Text(phonicMode_ ? "WhichWord_Phonic_TaskDescription" : "WhichWord_TaskDescription"),
            engine::utf8::ToLower(initial));
    taskDescriptionAudio = assets::Voice(phonicMode_ ? "TaskDescription_PhonicWhichWord" : "TaskDescription_WhichWord");
    // The clip name keeps the letter's case from the translated text, while the description shows
    // it in lower case: "K" gives the clip "K", or "ph_K" in phonic mode, and the text "k".
    correctAnswerAudio = assets::Voice(phonicMode_ ? "ph_" + initial : initial);

    if (!imageButtons) {
        engine::LogError("WhichWordTask: no picture buttons");
        return;
    }
    imageButtons->gameObject().SetActive(true);
    choice_.Assign(
        imageButtons->ImageButtons(), answers_, optionList->CorrectAnswer(),
        [](ImageButton& button, const std::string& word) { button.InitializeButton(word); },
        [this](ImageButton& button) {
            // The tap only starts the animation; the count hangs on the separate callback set
            // next.
            button.AssignOnClickListener([this] { CorrectAnswerAnimation(); }, true);
            button.SetCorrectAnswerMethod([this] { HandleCorrectAnswerPress(); });
        },
        [this](ImageButton& button) { button.AssignOnClickListener([this] { HandleWrongAnswerPress(); }, true); });
}

void WhichWordTask::CorrectAnswerAnimation() {
    // The right button is used directly below, so a round in which none was matched must stop
    // here.
    if (!choice_.right()) return;
    choice_.KeepOnlyRight();
    choice_.right()->PlayRotateAnimation();
}

void WhichWordTask::HandleCorrectAnswerPress() { CountCorrectAnswers(1); }

void WhichWordTask::HandleWrongAnswerPress() { OnWrongAnswer(); }

}  // namespace letters
