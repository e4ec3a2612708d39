#include "numbers/NumberloopGameManager.h"

#include "core/AudioManager.h"
#include "core/BackgroundMover.h"
#include "core/ParticleEffectActivator.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/NumberloopScoreScreen.h"
#include "numbers/ReferenceHolder.h"
#include "numbers/RoundTable.h"
#include "numbers/Statistics.h"

#include <algorithm>
#include <exception>

namespace numbers {
namespace {

using quarn::enums::GameDifficulty;

GameDifficulty Harder(GameDifficulty d) { return d == GameDifficulty::Easy ? GameDifficulty::Medium : GameDifficulty::Hard; }
GameDifficulty Easier(GameDifficulty d) { return d == GameDifficulty::Hard ? GameDifficulty::Medium : GameDifficulty::Easy; }

}  // namespace

NumberloopGameManager* NumberloopGameManager::Existing() { return instance_.get(); }

NumberloopGameManager* NumberloopGameManager::Instance() {
    if (instance_) return instance_.get();
    auto* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    auto* object = engine->Instantiate("NumberloopGameManager");
    if (!object) return nullptr;
    engine->DontDestroyOnLoad(object);
    if (!instance_) instance_ = object->GetComponent<NumberloopGameManager>();
    if (!instance_) engine::LogError("NumberloopGameManager: the template \"NumberloopGameManager\" has no driver component");
    return instance_.get();
}

core::AudioManager* NumberloopGameManager::InstanceAudio() {
    auto* driver = Instance();
    return driver ? driver->audioManager() : nullptr;
}

void NumberloopGameManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance_ = this;
    if (!gameObject().parent()) engine().DontDestroyOnLoad(&gameObject());
    MakeCurrent();
    Initialize();
}

void NumberloopGameManager::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    TaskDistance = TaskDistanceOn(engine());
    audioManager_ = GetComponent<core::AudioManager>();
    if (audioManager_) {
        audioManager_->Initialize("Numberloop");
        VictorySFX = audioManager_->GetSFX("Victory");
    } else {
        engine::LogError("NumberloopGameManager: the driver has no AudioManager");
    }
    friendsOnTrain_ = 0;
    deviceUniqueID_ = GetDeviceIDSHA1(engine().deviceId());
    if (!engine().settings().Get("statisticsUrl").empty()) statisticsOutbox_ = &core::StatisticsOutbox::Of(engine());
    PostData("GameLaunched", "", "", 1, 0);
}

int NumberloopGameManager::TaskDistanceOn(const engine::Engine& engine) { return std::max(engine.screenWidth(), 1920); }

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

void NumberloopGameManager::Start() {
    if (!testRun) return;
    BuildTaskList(true);
    firstTask_ = true;
    MoveToNextTask();
}

core::AudioManager* NumberloopGameManager::audioManager() { return audioManager_.get(); }
core::TobbuTrainHolder* NumberloopGameManager::trainHolder() { return tobbuTrainHolder_.get(); }
void NumberloopGameManager::SetTobbuTrainHolder(core::TobbuTrainHolder* holder) { tobbuTrainHolder_ = holder; }

std::vector<NumberloopBaseTask*> NumberloopGameManager::taskListInUse() const {
    std::vector<NumberloopBaseTask*> tasks;
    tasks.reserve(taskListInUse_.size());
    for (const auto& task : taskListInUse_) tasks.push_back(task.get());
    return tasks;
}

// --- Game flow

void NumberloopGameManager::StartGame(GameDifficulty difficulty) {
    MakeCurrent();
    gameDifficulty_ = difficulty;
    engine().LoadScreen(2);
}

void NumberloopGameManager::GatherReferences(ReferenceHolder& referenceHolder) {
    MakeCurrent();
    if (!startTimeSet_) {
        TimeAtStart = static_cast<float>(engine().time());
        startTimeSet_ = true;
    }
    taskHolder_ = referenceHolder.taskHolder;
    backgroundMover_ = referenceHolder.backgroundMover;
    tobbuTrainHolder_ = referenceHolder.tobbuTrainHolder;
    scoreScreen_ = referenceHolder.numberloopScoreScreen;
    repeatButton_ = referenceHolder.repeatButton;
    trackHolder_ = referenceHolder.trackHolder;
    if (audioManager_ && !(audioManager_->audioSource && audioManager_->audioSource->isPlaying()))
        audioManager_->ChangeBGM("bgmusic", true);
    // A new game screen always begins at its first task, whatever the driver did before.
    currentTaskIndex_ = -1;
    currentTask_.Reset();
    previousTask_.Reset();
    BuildTaskList(true);
    firstTask_ = true;
    MoveToNextTask();
}

void NumberloopGameManager::BuildTaskList(bool isFirstRound) {
    engine::Ref<NumberloopBaseTask> keptStation;
    if (!isFirstRound && !taskListInUse_.empty()) {
        // The next round begins at the station where this one ended.
        keptStation = taskListInUse_.back();
        taskListInUse_.pop_back();
    }
    for (auto& task : taskListInUse_)
        if (task) engine().Destroy(&task->gameObject());
    taskListInUse_.clear();
    if (keptStation) taskListInUse_.push_back(keptStation);

    for (const auto& entry : RoundTable(gameDifficulty_, incrementDifficultyAfterReward_))
        AppendTasks(entry.templatePath, entry.initializer, entry.arguments, entry.count);
    CreateStation(false);

    const float holderX = taskHolder_ ? taskHolder_->transform().localPosition.x : 0.0f;
    for (std::size_t i = 0; i < taskListInUse_.size(); ++i)
        if (auto* task = taskListInUse_[i].get())
            task->transform().localPosition = {holderX + static_cast<float>(i) * static_cast<float>(TaskDistance), 0, 0};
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
        if (!initialized) {
            engine().Destroy(&object);
            return;
        }
        task->ShowDescription(false);  // until the train stands at it
        taskListInUse_.push_back(task);
    }
}

NumberloopBaseTask* NumberloopGameManager::CreateStation(bool success) {
    AppendTasks(kStation, success ? "InitializeSuccessTask" : "InitializeStationTask", {}, 1);
    return taskListInUse_.empty() ? nullptr : taskListInUse_.back().get();
}

void NumberloopGameManager::MoveToNextTask() {
    const int index = std::max(currentTaskIndex_ + 1, 0);
    if (index >= static_cast<int>(taskListInUse_.size())) {
        currentTask_.Reset();
    } else {
        currentTaskIndex_ = index;
        currentTask_ = taskListInUse_[static_cast<std::size_t>(index)];
        if (currentTask_) currentTask_->Activate();
    }
    if (firstTask_) {
        firstTask_ = false;
        if (currentTask_) {
            currentTask_->ShowDescription(true);
            currentTask_->StartTask();
        }
    }
}

void NumberloopGameManager::StartMinigameMove(bool movingToSuccessScreen) {
    if (currentTask_) {
        // Its instruction would slide under the screen's corner controls.
        previousTask_ = currentTask_;
        currentTask_->ShowDescription(false);
    }
    if (repeatButton_) repeatButton_->ChangeButtonState(false);
    MoveToNextTask();
    if (!backgroundMover_) {
        // No scenery to scroll (a test run without a game screen): arrive at once.
        MoveDone();
        return;
    }
    backgroundMover_->StartMove(
        [driver = engine::Ref<NumberloopGameManager>(this)] {
            if (driver) driver->MoveDone();
        },
        movingToSuccessScreen);
}

void NumberloopGameManager::MoveDone() {
    if (previousTask_) {
        previousTask_->Deactivate();
        previousTask_.Reset();
    }
    if (currentTask_) {
        if (repeatButton_) repeatButton_->ChangeButtonState(true);
        currentTask_->ShowDescription(true);
        currentTask_->StartTask();
    }
}

void NumberloopGameManager::RepeatCurrentTaskDescriptionAudio() {
    if (currentTask_) currentTask_->RepeatTaskDescriptionAudio();
}

// --- Counters

void NumberloopGameManager::ChangeRoundScore(int amount, NumberloopTaskType /*currentTaskType*/) { RoundScore += amount; }

void NumberloopGameManager::IncreaseRoundMistakeCount(NumberloopTaskType /*currentTaskType*/) { ++MistakeCount; }

void NumberloopGameManager::AddMistakeToDifficultyCounter() { ++mistakesForDifficultyChange_; }

void NumberloopGameManager::IgniteFireworks() {
    if (!fireworks_) {
        if (!fireworksTemplate) {
            engine::LogError("NumberloopGameManager: no fireworks template");
            return;
        }
        auto* canvas = engine().FindWithTag("Canvas");
        auto& effect = engine().Build(fireworksTemplate, canvas);
        if (canvas) effect.transform().SetPosition(canvas->transform().position());
        fireworks_ = &effect;
        fireworksScript_ = effect.GetComponentInChildren<core::ParticleEffectActivator>(true);
    }
    if (fireworksScript_) fireworksScript_->ActivateParticleEffects();
}

// --- End of round

engine::Routine NumberloopGameManager::EndRound() {
    ++friendsOnTrain_;
    if (currentTask_) currentTask_->OnCorrectAnswer();
    co_await engine::WaitForSeconds(0.75);
    if (friendsOnTrain_ >= 6) {
        if (tobbuTrainHolder_) tobbuTrainHolder_->SetAnimalSittingEmoteState(true);
        const float lastX = taskListInUse_.empty() || !taskListInUse_.back()
                                ? 0.0f
                                : taskListInUse_.back()->transform().localPosition.x;
        if (auto* success = CreateStation(true))
            success->transform().localPosition = {lastX + kSuccessStationDistance * static_cast<float>(TaskDistance), 0, 0};
        StartMinigameMove(true);
        co_return;
    }
    if (scoreScreen_) scoreScreen_->ChangeActiveState(true);
    if (backgroundMover_) {
        backgroundMover_->ResetPositions();
        backgroundMover_->CycleBackgrounds();
    }
    if (currentTask_) currentTask_->transform().localPosition = {0, 0, 0};
}

void NumberloopGameManager::StartNextRound() {
    if (mistakesForDifficultyChange_ <= 2) gameDifficulty_ = Harder(gameDifficulty_);
    else if (mistakesForDifficultyChange_ <= 6) SwitchOnAfterRewardLists();
    else gameDifficulty_ = Easier(gameDifficulty_);
    mistakesForDifficultyChange_ = 0;
    currentTaskIndex_ = 0;
    BuildTaskList(false);
    // The train stands at the kept station, which the move leaves behind.
    if (!taskListInUse_.empty()) currentTask_ = taskListInUse_.front();
    if (scoreScreen_) scoreScreen_->ChangeActiveState(false);
    if (tobbuTrainHolder_) tobbuTrainHolder_->PlayRandomTobbuCorrectAnswerAnimation();
    StartMinigameMove(false);
}

void NumberloopGameManager::SwitchOnAfterRewardLists() {
    if (incrementDifficultyAfterReward_) return;
    incrementDifficultyAfterReward_ = true;
    engine::LogMessage("NumberloopGameManager: {} wrong answers in the round; the after-reward lists from now on",
                       mistakesForDifficultyChange_);
}

void NumberloopGameManager::RestartGame() {
    taskHolder_.Reset();
    scoreScreen_.Reset();
    repeatButton_.Reset();
    backgroundMover_.Reset();
    tobbuTrainHolder_.Reset();
    trackHolder_.Reset();
    RoundScore = 0;
    MistakeCount = 0;
    friendsOnTrain_ = 0;
    mistakesForDifficultyChange_ = 0;
    taskListInUse_.clear();  // the screen change takes the objects
    currentTaskIndex_ = -1;
    currentTask_.Reset();
    previousTask_.Reset();
    if (audioManager_) audioManager_->ChangeBGM("bgmusic", false);
    engine().LoadScreen(1);
}

bool NumberloopGameManager::Invoke(std::string_view operation) {
    if (operation == "StartNextRound") StartNextRound();
    else if (operation == "RestartGame") RestartGame();
    else if (operation == "IgniteFireworks") IgniteFireworks();
    else if (operation == "TrackTime") TrackTime();
    else if (operation == "RepeatCurrentTaskDescriptionAudio") RepeatCurrentTaskDescriptionAudio();
    else return false;
    return true;
}

}  // namespace numbers
