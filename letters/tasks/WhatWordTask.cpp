#include "letters/tasks/WhatWordTask.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "letters/GameManager.h"
#include "letters/tasks/TaskAssets.h"
#include "letters/tasks/Utf8Text.h"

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
    correctAnswer_ = assets::Text(utf8::ToUpper(optionList->CorrectAnswer()));

    if (taskDescription) taskDescription->text = assets::Text("WhatWord_TaskDescription");
    taskDescriptionAudio = assets::Voice("TaskDescription_WhatWord");
    correctAnswerAudio = nullptr;

    if (askedWord) {
        askedWord->InitializeImage(optionList->CorrectAnswer());
        askedWord->SetPulseAnimationEvent([this] { HandleCorrectAnswerPress(); });
    }

    auto* driver = assets::Driver();
    const bool hard = driver && driver->gameDifficulty() == quarn::enums::GameDifficulty::Hard;
    answerButtons_ = hard ? answerButtonsHard : answerButtonsMedium;
    if (!answerButtons_) {
        engine::LogError("WhatWordTask: no answer buttons");
        return;
    }
    answerButtons_->gameObject().SetActive(true);
    wrongAnswerButtons_.clear();
    correctAnswerButton_.Reset();
    const auto& buttons = answerButtons_->AnswerButtons();
    for (std::size_t i = 0; i < answers_.size() && i < buttons.size(); ++i) {
        auto* button = buttons[i].get();
        if (!button) continue;
        button->InitializeButtonWithWord(answers_[i]);
        if (utf8::EqualsIgnoreCase(answers_[i], optionList->CorrectAnswer())) {
            button->AssignOnClickListener([this] { CorrectAnswerAnimation(); }, true);
            correctAnswerButton_ = button;
        } else {
            button->AssignOnClickListener([this] { HandleWrongAnswerPress(); }, true);
            wrongAnswerButtons_.emplace_back(button);
        }
    }
}

void WhatWordTask::CorrectAnswerAnimation() {
    if (correctAnswerButton_)
        if (auto* button = correctAnswerButton_->Button()) button->interactable = false;
    for (const auto& wrong : wrongAnswerButtons_)
        if (wrong) wrong->gameObject().SetActive(false);
    if (askedWord) askedWord->PlayPulseAnimation();
}

void WhatWordTask::HandleCorrectAnswerPress() {
    if (auto* driver = assets::Driver()) driver->AddCorrectAnswer(LetterloopTaskType::WhatWordTask, 1);
    OnCorrectAnswer();
}

void WhatWordTask::HandleWrongAnswerPress() { OnWrongAnswer(); }

bool WhatWordTask::Invoke(std::string_view operation) {
    if (operation == "CorrectAnswerAnimation") CorrectAnswerAnimation();
    else if (operation == "HandleCorrectAnswerPress") HandleCorrectAnswerPress();
    else if (operation == "HandleWrongAnswerPress") HandleWrongAnswerPress();
    else return false;
    return true;
}

}  // namespace letters
