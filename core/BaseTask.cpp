/*
 * Carries one task from setup to its answers. Setup raises the touch blocker, the start lowers it
 * and plays the clips, and a right answer raises it again. Two flags guard the answers: the chosen
 * flag shuts out wrong reports, the reported flag lets the right one through once. The sounds
 * share one player, which TaskSetup finds or makes.
 */
#include "core/BaseTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void BaseTask::TaskSetup() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) {
        auto& player = gameObject().AddComponent<engine::AudioSource>();
        player.playOnAwake = false;
        audioSource = &player;
    }
    if (!touchBlocker) touchBlocker = gameObject().FindDeep("TouchBlocker");
    if (touchBlocker) touchBlocker->SetActive(true);
}

void BaseTask::ShowDescription(bool shown) {
    if (taskDescription) taskDescription->gameObject().SetActive(shown);
}

void BaseTask::Activate() { gameObject().SetActive(true); }

void BaseTask::StartTask() {
    if (touchBlocker) touchBlocker->SetActive(false);
    PlayTaskAudio();
}

void BaseTask::PlayTaskAudio() {
    if (!audioSource) return;
    audioSource->PlayOneShot(taskDescriptionAudio);
    if (correctAnswerAudio) {
        audioSource->SetClip(correctAnswerAudio);
        // With a description of 2.5 seconds the answer clip is due 2.5 seconds from now; with none
        // the delay is 0.
        audioSource->PlayDelayed(taskDescriptionAudio ? taskDescriptionAudio->length : 0.0);
    }
}

void BaseTask::RepeatTaskDescriptionAudio() {
    if (audioSource && !audioSource->isPlaying()) PlayTaskAudio();
}

void BaseTask::StopTaskAudio() {
    if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}

void BaseTask::RightAnswerChosen() {
    rightAnswerChosen_ = true;
    if (touchBlocker) touchBlocker->SetActive(true);
}

void BaseTask::OnCorrectAnswer() {
    // Tests the reported flag, not the chosen one: a task that called RightAnswerChosen earlier
    // must still get its one reaction here.
    if (rightAnswerReported_) return;
    rightAnswerReported_ = true;
    RightAnswerChosen();
    ReactToCorrectAnswer();
}

void BaseTask::OnWrongAnswer() {
    if (rightAnswerChosen_) return;
    ReactToWrongAnswer();
}

void BaseTask::ReactToCorrectAnswer() { StopTaskAudio(); }

void BaseTask::ReactToWrongAnswer() {
    StopTaskAudio();
    correctOnFirstTry_ = false;
}

void BaseTask::Deactivate() { gameObject().SetActive(false); }

}  // namespace core
