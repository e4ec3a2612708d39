/*
 * Turns the answers to a number task into sound, points, mistakes and train movement through the
 * round driver. In both handlers the core base reacts first; the rest needs a living driver and is
 * skipped without one.
 */
#include "numbers/NumberloopBaseTask.h"

#include "core/AudioManager.h"
#include "core/TobbuTrainHolder.h"
#include "engine/audio/AudioSource.h"
#include "numbers/NumberloopGameManager.h"

namespace numbers {

void NumberloopBaseTask::InitializeTask(int /*mode*/) { TaskSetup(); }

bool NumberloopBaseTask::Initialize(std::string_view /*initializer*/, const TaskArguments& /*arguments*/) { return false; }

void NumberloopBaseTask::PlayTaskAudio() {
    // Looked up on first use and then kept, so a clip set beforehand wins and a repeat needs no
    // second lookup.
    if (!taskDescriptionAudio)
        if (auto* driver = NumberloopGameManager::Instance(); driver && driver->audioManager())
            taskDescriptionAudio = driver->audioManager()->GetLanguageDependantAudioClip(
                "TaskDescription_" + quarn::enums::ToString(GetTaskType()));
    BaseTask::PlayTaskAudio();
}

void NumberloopBaseTask::ReactToCorrectAnswer() {
    // The voice stops before "Victory" starts on the same player, so the effect is heard whole.
    BaseTask::ReactToCorrectAnswer();
    auto* driver = NumberloopGameManager::Instance();
    if (!driver) return;
    if (audioSource && driver->VictorySFX) audioSource->PlayOneShot(driver->VictorySFX);
    if (correctOnFirstTry_) driver->IgniteFireworks();
    if (!pointsGiven_) {
        pointsGiven_ = true;
        driver->ChangeRoundScore(POINTS, GetTaskType());
    }
    // In test mode the points still count, but the task closes itself and neither the cheer nor
    // the train move follows.
    if (testMode) {
        Deactivate();
        return;
    }
    if (auto* train = driver->trainHolder()) train->PlayRandomTobbuCorrectAnswerAnimation();
    driver->StartMinigameMove(false);
}

void NumberloopBaseTask::ReactToWrongAnswer() {
    BaseTask::ReactToWrongAnswer();
    auto* driver = NumberloopGameManager::Instance();
    if (!driver) return;
    // Past the cap, wrong answers no longer add to the round's mistakes, yet each one still
    // reaches the difficulty counter below.
    if (mistakeCount_ < MAX_MISTAKES_PER_TASK) {
        ++mistakeCount_;
        driver->IncreaseRoundMistakeCount(GetTaskType());
    }
    driver->AddMistakeToDifficultyCounter();
}

}  // namespace numbers
