#include "letters/tasks/PhonicWhatWordTask.h"

#include "core/Draggable.h"
#include "engine/Log.h"
#include "letters/GameManager.h"
#include "letters/tasks/TaskAssets.h"

#include <algorithm>

namespace letters {

void PhonicWhatWordTask::Start() {
    testMode = false;
    if (!rightAnswerSound) rightAnswerSound = assets::Sfx("right");
}

void PhonicWhatWordTask::InitializeTask(const OptionList* optionList) {
    LetterloopBaseTask::InitializeTask(optionList);
    if (taskDescription) taskDescription->text = assets::Text("WhatWord_Phonic_TaskDescription");
    taskDescriptionAudio = assets::Voice("TaskDescription_PhonicWhatWord");
    correctAnswerAudio = nullptr;
    if (!optionList) {
        engine::LogError("PhonicWhatWordTask: no option list");
        return;
    }
    answers_ = optionList->MemberList();
    letterSlots_.clear();
    letterButtons_.clear();
    if (!optionContainers) {
        engine::LogError("PhonicWhatWordTask: no option containers");
        return;
    }
    const auto& containers = optionContainers->OptionContainers();
    for (std::size_t i = 0; i < answers_.size() && i < containers.size(); ++i) {
        auto* container = containers[i].get();
        if (!container) continue;
        container->InitializeContainer(answers_[i], [this] { CorrectAnswerCheck(); }, [this] { HandleWrongAnswerPress(); });
        letterSlots_.emplace_back(container->LetterSlot());
        letterButtons_.emplace_back(container->LetterButton());
    }
}

void PhonicWhatWordTask::StartTask() {
    // The task holder has moved since the set-up: the ghosts' home is where the bubbles stand now.
    for (const auto& button : letterButtons_)
        if (button)
            if (auto* draggable = button->GetComponent<core::Draggable>()) {
                draggable->SynchronizeImages();
                draggable->AlignGhost();
            }
    LetterloopBaseTask::StartTask();
}

void PhonicWhatWordTask::CorrectAnswerCheck() {
    const auto filled = static_cast<int>(
        std::count_if(letterSlots_.begin(), letterSlots_.end(), [](const auto& s) { return s && s->CorrectLetterSet(); }));
    if (filled >= 1 && audioSource) audioSource->PlayOneShot(rightAnswerSound);
    if (filled == static_cast<int>(letterSlots_.size())) {
        if (auto* driver = assets::Driver()) driver->AddCorrectAnswer(LetterloopTaskType::PhonicWhatWordTask, filled);
        OnCorrectAnswer();
    }
}

void PhonicWhatWordTask::HandleCorrectAnswerPress() { OnCorrectAnswer(); }

void PhonicWhatWordTask::HandleWrongAnswerPress() { OnWrongAnswer(); }

bool PhonicWhatWordTask::Invoke(std::string_view operation) {
    if (operation == "CorrectAnswerCheck") CorrectAnswerCheck();
    else if (operation == "HandleCorrectAnswerPress") HandleCorrectAnswerPress();
    else if (operation == "HandleWrongAnswerPress") HandleWrongAnswerPress();
    else return false;
    return true;
}

}  // namespace letters
