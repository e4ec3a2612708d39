/*
 * Words and containers are matched by position, and the slots and bubbles of the containers in use
 * are collected. The slots call back into the task on each right or wrong drop. No separate score
 * is kept: progress is read from the slots themselves.
 */
#include "letters/tasks/PhonicWhatWordTask.h"

#include "engine/io/Log.h"
#include "letters/tasks/TaskAssets.h"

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
    // Emptied so that a repeated set-up does not add to the number of slots that must be filled.
    letterSlots_.clear();
    letterButtons_.clear();
    if (!optionContainers) {
        engine::LogError("PhonicWhatWordTask: no option containers");
        return;
    }
    const auto& containers = optionContainers->OptionContainers();
    // The shorter list decides: three words and two containers give two slots. An empty container
    // reference uses up its word.
    for (std::size_t i = 0; i < answers_.size() && i < containers.size(); ++i) {
        auto* container = containers[i].get();
        if (!container) continue;
        // The slots keep these lambdas with a bare this, so they must not be called once the task
        // is gone.
        container->InitializeContainer(answers_[i], [this] { CorrectAnswerCheck(); }, [this] { HandleWrongAnswerPress(); });
        letterSlots_.emplace_back(container->LetterSlot());
        letterButtons_.emplace_back(container->LetterButton());
    }
}

void PhonicWhatWordTask::StartTask() {
    for (const auto& button : letterButtons_)
        if (button) button->AlignDragGhost();
    LetterloopBaseTask::StartTask();
}

void PhonicWhatWordTask::CorrectAnswerCheck() {
    // The slot is marked before it calls, so this drop is included. With three slots, the second
    // right drop gives 2 and only the sound; the third gives 3 and reports 3 answers.
    const int filled = LetterSlot::CountCorrectLettersSet(letterSlots_);
    if (filled >= 1 && audioSource) audioSource->PlayOneShot(rightAnswerSound);
    if (filled == static_cast<int>(letterSlots_.size())) CountCorrectAnswers(filled);
}

void PhonicWhatWordTask::HandleCorrectAnswerPress() { OnCorrectAnswer(); }

void PhonicWhatWordTask::HandleWrongAnswerPress() { OnWrongAnswer(); }

}  // namespace letters
