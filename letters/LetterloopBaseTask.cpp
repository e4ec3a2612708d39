/*
 * Turns a task's right and wrong answers into driver calls: statistics, score, money, mistakes,
 * the character's reaction and the move to the next task. The driver is fetched for each reaction,
 * and without one the scoring is skipped.
 */
#include "letters/LetterloopBaseTask.h"

#include "core/AudioManager.h"
#include "core/TobbuTrainHolder.h"
#include "letters/GameManager.h"

namespace letters {
namespace {

// Runs on the driver, which outlives the task: a task deactivated by the next move must not
// leave the picture shown.
engine::Routine WrongAnswerImageRoutine(engine::Ref<GameManager> driver, bool reactCharacter, double seconds) {
    driver->ActivateWrongAnswerImage();
    if (reactCharacter)
        if (auto* train = driver->trainHolder()) train->PlayTobbuWrongAnswerAnimation();
    co_await engine::WaitForSeconds(seconds);
    if (driver) driver->DeactivateWrongAnswerImage();
}

}  // namespace

void LetterloopBaseTask::InitializeTask(const OptionList* /*optionList*/) { TaskSetup(); }

void LetterloopBaseTask::PlayTaskAudio() {
    // Looked up on first play and then kept, and a clip already set wins. For WhichLetterTask the
    // name is "TaskDescription_WhichLetterTask".
    if (!taskDescriptionAudio)
        if (auto* driver = GameManager::Instance(); driver && driver->audioManager())
            taskDescriptionAudio = driver->audioManager()->GetLanguageDependantAudioClip(
                "TaskDescription_" + quarn::enums::ToString(GetTaskType()));
    BaseTask::PlayTaskAudio();
}

void LetterloopBaseTask::RepeatTaskDescriptionAudio() {
    if (GetTaskType() == LetterloopTaskType::MemoryTask) return;
    BaseTask::RepeatTaskDescriptionAudio();
}

void LetterloopBaseTask::ReactToCorrectAnswer() {
    const auto type = GetTaskType();
    if (type != LetterloopTaskType::MemoryTask) StopTaskAudio();  // the memory cards' sounds go on
    auto* driver = GameManager::Instance();
    if (!driver) return;
    driver->PostAnswer(type, true);
    if (correctOnFirstTry_) driver->IgniteFireworks();
    // The flag lets a task pay its money and points once, even if this reaction runs again.
    if (!pointsGiven_) {
        pointsGiven_ = true;
        driver->ChangeMoneyAmount(MONEY);
        driver->ChangeRoundScore(POINTS, type);
    }
    // A task under test still earns its points but ends here: no completed-task count and no train
    // move.
    if (testMode) {
        Deactivate();
        return;
    }
    driver->IncreaseCompletedTaskAmount();
    if (auto* train = driver->trainHolder()) train->PlayRandomTobbuCorrectAnswerAnimation();
    driver->StartMinigameMove();
}

void LetterloopBaseTask::CountCorrectAnswers(int correctAnswers) {
    // Tested before the count is added, so a repeated report cannot raise the category's total.
    if (rightAnswerReported()) return;
    if (auto* driver = GameManager::Instance()) driver->AddCorrectAnswer(GetTaskType(), correctAnswers);
    OnCorrectAnswer();
}

void LetterloopBaseTask::CountMistake() {
    if (hasRightAnswer()) return;
    correctOnFirstTry_ = false;
    auto* driver = GameManager::Instance();
    if (driver) driver->PostAnswer(GetTaskType(), false);
    // The cap limits only the round's mistake counts. Mistakes beyond it are still posted as
    // failures and still count towards the difficulty.
    if (mistakeCount_ < MAX_MISTAKES_PER_TASK) {
        ++mistakeCount_;
        if (driver) driver->IncreaseRoundMistakeCount(GetTaskType());
    }
    if (driver) driver->AddMistakeToDifficultyCounter();
}

void LetterloopBaseTask::ReactToWrongAnswer() {
    BaseTask::ReactToWrongAnswer();
    auto* driver = GameManager::Instance();
    if (!driver) return;
    CountMistake();
    // In test mode the picture still shows, but the character does not react.
    driver->StartCoroutine(WrongAnswerImageRoutine(driver, !testMode, 2.0));
}

}  // namespace letters
