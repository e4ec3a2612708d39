/*
 * Drives the rounds of the numbers game: builds tasks from the round table, counts points,
 * mistakes and friends on the train, and decides what follows a station. GatherReferences starts
 * the first round once the screen's objects are known. AppendRoundTasks reads the current
 * difficulty and list choice, and PrepareNextRound changes those two, so it has to run before the
 * next round is appended. friendsOnTrain_ carries over from round to round: it selects the
 * station's look and leads to the success station at six.
 */
#include "numbers/NumberloopGameManager.h"

#include "core/AudioManager.h"
#include "core/TobbuTrainHolder.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/NumberloopScoreScreen.h"
#include "numbers/ReferenceHolder.h"
#include "numbers/RoundTable.h"
#include "numbers/Statistics.h"

#include <algorithm>
#include <exception>

namespace numbers {

NumberloopGameManager::NumberloopGameManager()
    : RoundDriver({"NumberloopGameManager", "Numberloop", kStatisticsGame, 2, 1}) {}

core::AudioManager* NumberloopGameManager::InstanceAudio() {
    auto* driver = Instance();
    return driver ? driver->audioManager() : nullptr;
}

void NumberloopGameManager::InitializeGame() {
    if (audioManager_) VictorySFX = audioManager_->GetSFX("Victory");
    friendsOnTrain_ = 0;
    StartStatistics();
}

// Takes the longest of the six table variants, then adds its station and the stretch to the
// success station. A longest round of 5 tasks would give 5 + 1 + 8 = 14.
int NumberloopGameManager::LongestJourney() {
    int tasks = 0;
    for (const auto difficulty : {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard})
        for (const bool afterReward : {false, true}) {
            int round = 0;
            for (const auto& entry : RoundTable(difficulty, afterReward)) round += entry.count;
            tasks = std::max(tasks, round);
        }
    return tasks + 1 + kSuccessStationDistance;
}

std::vector<NumberloopBaseTask*> NumberloopGameManager::taskListInUse() const { return TasksAs<NumberloopBaseTask>(); }
NumberloopBaseTask* NumberloopGameManager::currentTask() const { return CurrentTaskAs<NumberloopBaseTask>(); }
// The unchecked cast relies on GatherReferences handing over a NumberloopScoreScreen; a null
// reference stays null.
NumberloopScoreScreen* NumberloopGameManager::scoreScreen() const {
    return static_cast<NumberloopScoreScreen*>(scoreScreen_.get());
}

// --- Game flow

void NumberloopGameManager::GatherReferences(ReferenceHolder& referenceHolder) {
    TakeGameScreen(referenceHolder, referenceHolder.numberloopScoreScreen.get());
    // Only the first entry sets the start time. Later games in the same run keep it, so TrackTime
    // measures from that first entry.
    if (!startTimeSet_) {
        TimeAtStart = static_cast<float>(engine().time());
        startTimeSet_ = true;
    }
    trackHolder_ = referenceHolder.trackHolder;
    if (audioManager_ && !(audioManager_->audioSource && audioManager_->audioSource->isPlaying()))
        audioManager_->ChangeBGM("bgmusic", true);
    StartFirstRound();
}

void NumberloopGameManager::AppendRoundTasks() {
    for (const auto& entry : RoundTable(gameDifficulty_, incrementDifficultyAfterReward_))
        AppendTasks(entry.templatePath, entry.initializer, entry.arguments, entry.count);
    CreateStation(false);
}

void NumberloopGameManager::AppendTasks(std::string_view templatePath, std::string_view initializer,
                                        const TaskArguments& arguments, int count) {
    const auto* builder = engine().templates().Find(templatePath);
    if (!builder || !*builder) {
        engine::LogWarning("NumberloopGameManager: no template \"{}\"; {} left out of the round", templatePath, initializer);
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto& object = engine().Build(*builder, taskHolder_.get());
        auto* task = object.GetComponent<NumberloopBaseTask>();
        bool initialized = false;
        if (!task) {
            engine::LogError("NumberloopGameManager: \"{}\" holds no number task; left out of the round", templatePath);
        } else {
            try {
                initialized = task->Initialize(initializer, arguments);
                if (!initialized)
                    engine::LogError("NumberloopGameManager: \"{}\" has no initialiser {}; left out of the round",
                                     templatePath, initializer);
            } catch (const std::exception& error) {
                engine::LogError("NumberloopGameManager: {} of \"{}\" refused its parameters ({}); left out of the round",
                                 initializer, templatePath, error.what());
            }
        }
        // One failed copy ends the whole entry, since the remaining copies would get the same
        // template and arguments; copies appended before it stay. The object already hangs under
        // the task holder, so it has to be destroyed here.
        if (!initialized) {
            engine().Destroy(&object);
            return;
        }
        AppendTask(*task);
    }
}

NumberloopBaseTask* NumberloopGameManager::CreateStation(bool success) {
    AppendTasks(kStation, success ? "InitializeSuccessTask" : "InitializeStationTask", {}, 1);
    return taskListInUse_.empty() ? nullptr : static_cast<NumberloopBaseTask*>(taskListInUse_.back().get());
}

// --- Counters

void NumberloopGameManager::ChangeRoundScore(int amount, NumberloopTaskType /*currentTaskType*/) { RoundScore += amount; }

void NumberloopGameManager::IncreaseRoundMistakeCount(NumberloopTaskType /*currentTaskType*/) { ++MistakeCount; }

// --- End of round

engine::Routine NumberloopGameManager::EndRound() {
    ++friendsOnTrain_;
    // At a station this only locks the animals and blocks touches: Station overrides the reaction
    // without the base's points and train move, which leaves the next step to the code below.
    if (currentTask_) currentTask_->OnCorrectAnswer();
    co_await engine::WaitForSeconds(0.75);
    if (friendsOnTrain_ >= 6) {
        if (tobbuTrainHolder_) tobbuTrainHolder_->SetAnimalSittingEmoteState(true);
        // Read before CreateStation, which appends the new station to the same list and so changes
        // its last element. With the last task at x = 50 and a TaskDistance of 10, the success
        // station lands at 50 + 8 * 10 = 130.
        const float lastX = taskListInUse_.empty() || !taskListInUse_.back()
                                ? 0.0f
                                : taskListInUse_.back()->transform().localPosition.x;
        if (auto* success = CreateStation(true))
            success->transform().localPosition = {lastX + kSuccessStationDistance * static_cast<float>(TaskDistance), 0, 0};
        StartMinigameMove(true);
        co_return;
    }
    ShowScoreScreen(true);
}

// Up to 2 wrong answers raise the difficulty, 3 to 6 keep it and switch to the after-reward lists,
// 7 or more lower it. Landing in the middle band again changes nothing, as the switch is already
// on.
void NumberloopGameManager::PrepareNextRound() {
    if (mistakesForDifficultyChange_ <= 2) gameDifficulty_ = Harder(gameDifficulty_);
    else if (mistakesForDifficultyChange_ <= 6) SwitchOnAfterRewardLists();
    else gameDifficulty_ = Easier(gameDifficulty_);
}

void NumberloopGameManager::SwitchOnAfterRewardLists() {
    if (incrementDifficultyAfterReward_) return;
    incrementDifficultyAfterReward_ = true;
    engine::LogMessage("NumberloopGameManager: {} wrong answers in the round; the after-reward lists from now on",
                       mistakesForDifficultyChange_);
}

// The next game begins with an empty train, but the difficulty, the after-reward switch and the
// start time are not reset here.
void NumberloopGameManager::ForgetGameScreen() {
    trackHolder_.Reset();
    friendsOnTrain_ = 0;
}

}  // namespace numbers
