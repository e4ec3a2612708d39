/*
 * Runs a round in which a picture is matched to a written word. InitializeTask picks the button
 * holder for the difficulty and wires its words, while the picture gets the callback that finishes
 * the round. A right tap goes to CorrectAnswerAnimation, which starts the pulse, and the pulse's
 * callback then counts the answer; a wrong tap is reported at once.
 */
#include "letters/tasks/WhatWordTask.h"

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8Text.h"
#include "letters/GameManager.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

void WhatWordTask::Start() { testMode = false; }

void WhatWordTask::InitializeTask(const OptionList* optionList) {
    LetterloopBaseTask::InitializeTask(optionList);
    if (!optionList) {
        engine::LogError("WhatWordTask: no option list");
        return;
    }
    optionListInUse_ = *optionList;
    answers_ = optionList->MemberList();
    // The stored answer is the translated word, not the option's key: for the key "cat" it is the
    // text found under "CAT". The picture and the button matching below go on using the key
    // itself.
    correctAnswer_ = assets::Text(engine::utf8::ToUpper(optionList->CorrectAnswer()));

    if (taskDescription) taskDescription->text = assets::Text("WhatWord_TaskDescription");
    taskDescriptionAudio = assets::Voice("TaskDescription_WhatWord");
    correctAnswerAudio = nullptr;

    if (askedWord) {
        askedWord->InitializeImage(optionList->CorrectAnswer());
        askedWord->SetPulseAnimationEvent([this] { HandleCorrectAnswerPress(); });
    }

    auto* driver = assets::Driver();
    // Without a driver the round falls back to the medium holder, as it does for Easy.
    const bool hard = driver && driver->gameDifficulty() == quarn::enums::GameDifficulty::Hard;
    answerButtons_ = hard ? answerButtonsHard : answerButtonsMedium;
    if (!answerButtons_) {
        engine::LogError("WhatWordTask: no answer buttons");
        return;
    }
    answerButtons_->gameObject().SetActive(true);
    // The option list's key is passed here because answers_ holds keys from the same list; the
    // translated correctAnswer_ could differ from them in another language.
    choice_.Assign(
        answerButtons_->AnswerButtons(), answers_, optionList->CorrectAnswer(),
        [](AnswerButton& button, const std::string& word) { button.InitializeButtonWithWord(word); },
        [this](AnswerButton& button) { button.AssignOnClickListener([this] { CorrectAnswerAnimation(); }, true); },
        [this](AnswerButton& button) { button.AssignOnClickListener([this] { HandleWrongAnswerPress(); }, true); });
}

void WhatWordTask::CorrectAnswerAnimation() {
    choice_.KeepOnlyRight();
    // The answer is counted from the pulse's callback, so a layout without askedWord gets no count
    // from this path.
    if (askedWord) askedWord->PlayPulseAnimation();
}

void WhatWordTask::HandleCorrectAnswerPress() { CountCorrectAnswers(1); }

void WhatWordTask::HandleWrongAnswerPress() { OnWrongAnswer(); }

}  // namespace letters
