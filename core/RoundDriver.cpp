/*
 * Leads a game through its rounds: it lays the tasks out in a row, keeps one current and moves
 * from each to the next while the background scrolls. StartMinigameMove activates the next task
 * and starts the scroll; StartNextMinigame, called on arrival, retires the task left behind and
 * starts the new one. The last task of a round is kept as the first of the next, so later rounds
 * begin by leaving index 0. The game screen's objects come in through TakeGameScreen and are let
 * go in RestartGame, because the driver outlives the screen.
 */
#include "core/RoundDriver.h"

#include "core/AudioManager.h"
#include "core/BackgroundMover.h"
#include "core/BaseTask.h"
#include "core/ParticleEffectActivator.h"
#include "core/RoundScoreScreen.h"
#include "core/Statistics.h"
#include "core/StatisticsOutbox.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/GameScreenReferences.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"

#include <algorithm>

namespace core {

// Gives null when no engine is running or the template yields no object, so callers must test the
// result.
engine::GameObject* BuildDriverObject(std::string_view templatePath) {
    auto* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    auto* object = engine->Instantiate(templatePath);
    if (object) engine->DontDestroyOnLoad(object);
    return object;
}

// A screen 1280 wide gives 1920, one 2560 wide gives 2560.
int RoundDriver::TaskDistanceOn(const engine::Engine& engine) { return std::max(engine.screenWidth(), 1920); }

AudioManager* RoundDriver::audioManager() { return audioManager_.get(); }
TobbuTrainHolder* RoundDriver::trainHolder() { return tobbuTrainHolder_.get(); }
void RoundDriver::SetTobbuTrainHolder(TobbuTrainHolder* holder) { tobbuTrainHolder_ = holder; }

// One step at a time, and Hard stays Hard.
RoundDriver::GameDifficulty RoundDriver::Harder(GameDifficulty d) {
    return d == GameDifficulty::Easy ? GameDifficulty::Medium : GameDifficulty::Hard;
}

RoundDriver::GameDifficulty RoundDriver::Easier(GameDifficulty d) {
    return d == GameDifficulty::Hard ? GameDifficulty::Medium : GameDifficulty::Easy;
}

// --- Life of the driver

void RoundDriver::Awake() {
    // When the claim fails this object is on its way out; returning here keeps it from becoming
    // the current driver.
    if (!ClaimInstance()) {
        engine().Destroy(&gameObject());
        return;
    }
    if (!gameObject().parent()) engine().DontDestroyOnLoad(&gameObject());
    MakeCurrent();
    Initialize();
}

void RoundDriver::Initialize() {
    // The flag is set before the work, so a second call returns at once, even one made from within
    // InitializeGame.
    if (initialized_) return;
    initialized_ = true;
    TaskDistance = TaskDistanceOn(engine());
    audioManager_ = GetComponent<AudioManager>();
    if (audioManager_) audioManager_->Initialize(std::string(game_.audioFolder));
    else engine::LogError("{}: the driver has no AudioManager", game_.driverName);
    InitializeGame();
}

void RoundDriver::Start() {
    if (testRun) StartFirstRound();
}

void RoundDriver::StartGame(GameDifficulty difficulty) {
    MakeCurrent();
    gameDifficulty_ = difficulty;
    engine().LoadScreen(game_.gameScreen);
}

// --- The round's list of tasks

void RoundDriver::TakeGameScreen(const GameScreenReferences& references, RoundScoreScreen* scoreScreen) {
    MakeCurrent();
    taskHolder_ = references.taskHolder;
    backgroundMover_ = references.backgroundMover;
    tobbuTrainHolder_ = references.tobbuTrainHolder;
    repeatButton_ = references.repeatButton;
    scoreScreen_ = scoreScreen;
}

void RoundDriver::StartFirstRound() {
    // A new game screen always begins at its first task, whatever the driver did before.
    currentTaskIndex_ = -1;
    currentTask_.Reset();
    previousTask_.Reset();
    BuildTaskList(true);
    // Must be set before the call below: no scroll leads to the first task, so no arrival would
    // start it, and MoveToNextMinigame has to do so itself.
    firstTask_ = true;
    MoveToNextMinigame();
}

void RoundDriver::BuildTaskList(bool isFirstRound) {
    engine::Ref<BaseTask> kept;
    if (!isFirstRound && !taskListInUse_.empty()) {
        // The next round begins at the shop or station where this one ended.
        kept = taskListInUse_.back();
        // Taken out of the list so that the loop below does not destroy it; it goes back in as the
        // first entry, ahead of the new tasks.
        taskListInUse_.pop_back();
    }
    for (auto& task : taskListInUse_)
        if (task) engine().Destroy(&task->gameObject());
    taskListInUse_.clear();
    if (kept) taskListInUse_.push_back(kept);

    AppendRoundTasks();

    const float holderX = taskHolder_ ? taskHolder_->transform().localPosition.x : 0.0f;
    // With the holder at x = 0 and a distance of 1920 the tasks stand at 0, 1920, 3840 and so on.
    // The kept task is moved as well, from the end of the old row to the start of the new one.
    for (std::size_t i = 0; i < taskListInUse_.size(); ++i)
        if (auto* task = taskListInUse_[i].get())
            task->transform().localPosition = {holderX + static_cast<float>(i) * static_cast<float>(TaskDistance), 0, 0};
}

void RoundDriver::AppendTask(BaseTask& task) {
    // The text stays hidden until the task is started.
    task.ShowDescription(false);
    taskListInUse_.emplace_back(task);
}

// --- Moving between tasks

void RoundDriver::MoveToNextMinigame() {
    // The -1 set by StartFirstRound leads to index 0.
    const int next = std::max(currentTaskIndex_ + 1, 0);
    if (next >= static_cast<int>(taskListInUse_.size())) {
        // Past the end the index stays where it is and no task is current, so the arrival has
        // nothing to start.
        currentTask_.Reset();
    } else {
        currentTaskIndex_ = next;
        currentTask_ = taskListInUse_[static_cast<std::size_t>(next)];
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

void RoundDriver::StartMinigameMove(bool movingToSuccessScreen) {
    // The task being left is remembered before MoveToNextMinigame replaces currentTask_. It stays
    // active during the move, and StartNextMinigame deactivates it on arrival.
    if (currentTask_) {
        // Its instruction would slide under the screen's corner controls.
        previousTask_ = currentTask_;
        currentTask_->ShowDescription(false);
    }
    if (repeatButton_) repeatButton_->ChangeButtonState(false);
    OnTrainLeaves();
    MoveToNextMinigame();
    // The next task is already active and comes into view during the scroll, so its text has to
    // wait for the arrival too.
    if (currentTask_) currentTask_->ShowDescription(false);
    if (!backgroundMover_) {
        // No scenery to scroll (a test run without a game screen): arrive at once.
        StartNextMinigame();
        return;
    }
    // The move ends later, so the callback holds a reference to the driver and tests it before
    // use.
    backgroundMover_->StartMove(
        [driver = engine::Ref<RoundDriver>(this)] {
            if (driver) driver->StartNextMinigame();
        },
        movingToSuccessScreen);
}

void RoundDriver::StartNextMinigame() {
    if (previousTask_) {
        previousTask_->Deactivate();
        previousTask_.Reset();
    }
    // After the last entry this is empty, and the repeat button stays switched off.
    if (currentTask_) {
        if (repeatButton_) repeatButton_->ChangeButtonState(true);
        currentTask_->ShowDescription(true);
        currentTask_->StartTask();
    }
}

void RoundDriver::RepeatCurrentTaskDescriptionAudio() {
    if (currentTask_) currentTask_->RepeatTaskDescriptionAudio();
}

// --- Between rounds

void RoundDriver::AddMistakeToDifficultyCounter() { ++mistakesForDifficultyChange_; }

void RoundDriver::ResetRoundScore() {
    RoundScore = 0;
    MistakeCount = 0;
}

void RoundDriver::ShowScoreScreen(bool cycleBackgrounds) {
    if (scoreScreen_) scoreScreen_->ChangeActiveState(true);
    if (backgroundMover_) {
        backgroundMover_->ResetPositions();
        if (cycleBackgrounds) backgroundMover_->CycleBackgrounds();
    }
    // A task at index 3 was laid out 3 x 1920 = 5760 past the holder's x; once the scenery is back
    // at its start, the task is brought back as well.
    if (currentTask_) currentTask_->transform().localPosition = {0, 0, 0};
}

void RoundDriver::StartNextRound() {
    // Comes before the counter is cleared, so that it can still read the mistakes of the round
    // just ended.
    PrepareNextRound();
    mistakesForDifficultyChange_ = 0;
    // Stands for the kept task; the move at the end goes on to index 1, the first new one.
    currentTaskIndex_ = 0;
    BuildTaskList(false);
    // The train stands at the kept shop or station, which the move leaves behind.
    if (!taskListInUse_.empty()) currentTask_ = taskListInUse_.front();
    if (scoreScreen_) scoreScreen_->ChangeActiveState(false);
    if (tobbuTrainHolder_) tobbuTrainHolder_->PlayRandomTobbuCorrectAnswerAnimation();
    StartMinigameMove(false);
}

void RoundDriver::RestartGame() {
    // The references are dropped before the menu is loaded, so that the driver does not carry the
    // old screen's objects into the next game.
    ForgetGameScreen();
    taskHolder_.Reset();
    backgroundMover_.Reset();
    tobbuTrainHolder_.Reset();
    scoreScreen_.Reset();
    repeatButton_.Reset();
    RoundScore = 0;
    MistakeCount = 0;
    mistakesForDifficultyChange_ = 0;
    taskListInUse_.clear();  // the screen change takes the objects
    currentTaskIndex_ = -1;
    currentTask_.Reset();
    previousTask_.Reset();
    if (audioManager_) audioManager_->ChangeBGM("bgmusic", false);
    engine().LoadScreen(game_.menuScreen);
}

// --- Fireworks

void RoundDriver::IgniteFireworks() {
    // Built on first use; later calls only activate the same effect again.
    if (!fireworks_) {
        if (!fireworksTemplate) {
            engine::LogError("{}: no fireworks template", game_.driverName);
            return;
        }
        auto* canvas = engine().FindWithTag("Canvas");
        auto& effect = engine().Build(fireworksTemplate, canvas);
        if (canvas) effect.transform().SetPosition(canvas->transform().position());
        fireworks_ = &effect;
        fireworksScript_ = effect.GetComponentInChildren<ParticleEffectActivator>(true);
    }
    if (fireworksScript_) fireworksScript_->ActivateParticleEffects();
}

// --- Statistics

void RoundDriver::StartStatistics() {
    // The anonymised id only where statistics go somewhere: its hash brings up the crypto
    // library (some 2 MB resident), which a run without a statistics address never needs.
    if (!engine().settings().Get("statisticsUrl").empty()) {
        deviceUniqueID_ = GetDeviceIDSHA1(engine().deviceId());
        statisticsOutbox_ = &StatisticsOutbox::Of(engine());
    }
    // Without a statistics address the outbox is unset, and PostData returns without sending.
    PostData("GameLaunched", "", "", 1, 0);
}

void RoundDriver::PostData(std::string category, std::string label, std::string eventName, int measure, int level) {
    if (!statisticsOutbox_) return;
    statisticsOutbox_->Post(game_.statisticsGame, deviceUniqueID_, engine().localization().language(),
                            StatisticsForm(category, label, eventName, measure, level, DateValue(LocalTimeOfDay())));
}

// The cast drops the fraction: 125.8 seconds are posted as 125.
void RoundDriver::TrackTime() { PostData("TotalTime", "", "", static_cast<int>(engine().time() - TimeAtStart), 0); }

std::string RoundDriver::GetProgressTrackerLink() const {
    // Empty under the same condition that silences PostData, so callers can tell that there is no
    // page to show.
    if (!statisticsOutbox_) return {};
    return statisticsOutbox_->PageLink(game_.statisticsGame, deviceUniqueID_, engine().localization().language());
}

}  // namespace core
