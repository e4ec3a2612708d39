#pragma once
// The numbers round driver, alive for the whole run of the app (NumberloopGameManager::Instance()).
//
//   intro level button:  Instance()->SetGameDifficulty(d); screen 2 opens (or StartGame(d))
//   game screen:         ReferenceHolder::Start -> GatherReferences: round 1 built, task 0 started
//   round built:         RoundTable(d, afterReward) -> Instantiate("Tasks/<Name>") under the task
//                        holder -> task->Initialize(initializer, arguments); "Tasks/Station" last
//   tasks:               NumberloopBaseTask::OnCorrectAnswer -> "Victory", fireworks, +4 points,
//                        cheer, StartMinigameMove(false) -> BackgroundMover::StartMove
//                        move ends: task left behind Deactivate(), next StartTask()
//   station:             animal on a free seat -> EndRound(): 0.75 s, then the score screen, or
//                        after the sixth animal a success station 8 task distances on
//   score screen:        continue -> StartNextRound(): difficulty adapted, next round begins at
//                        the kept station; the after-reward lists' switch logs one line
//                        "... the after-reward lists from now on"
//   replay / home:       RestartGame() -> screen 1
// The numbers game keeps no saved progress.
//
// Read-only properties are accessors in lower camel case (gameDifficulty(), friendsOnTrain(),
// repeatButton(), trackHolder()); the task-object atlas is the template field taskObjectAtlas;
// read-write properties are public fields under their own names (RoundScore, MistakeCount,
// TaskDistance, TimeAtStart, VictorySFX). AudioManager and TobbuTrainHolder come through the
// RoundDriver accessors audioManager() and trainHolder().

#include "core/Enums.h"
#include "core/RoundDriver.h"
#include "core/StatisticsOutbox.h"
#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "numbers/TaskArguments.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class SpriteAtlas;
}  // namespace engine

namespace core {
class BackgroundMover;
class ParticleEffectActivator;
class RepeatButtonBehavior;
}  // namespace core

namespace numbers {

class NumberloopBaseTask;
class NumberloopScoreScreen;
class ReferenceHolder;

class NumberloopGameManager : public core::RoundDriver {
public:
    using GameDifficulty = quarn::enums::GameDifficulty;
    using NumberloopTaskType = quarn::enums::NumberloopTaskType;

    // The driver; built from the template "NumberloopGameManager" (and kept across screen loads)
    // when none is alive. Null only when there is no engine or no such template (logged).
    static NumberloopGameManager* Instance();
    // The driver if one is alive, without creating one.
    static NumberloopGameManager* Existing();
    // The audio service of the driver (Instance()); none without a driver.
    static core::AudioManager* InstanceAudio();

    // --- Configuration of the driver's template
    engine::TemplateBuilder fireworksTemplate;  // the fireworks effect, made on first use
    const engine::SpriteAtlas* taskObjectAtlas = nullptr;  // pictures of every number task, by sprite name
    // Builds and starts a first round as soon as the driver starts, without a game screen.
    bool testRun = false;

    // --- Read-write properties
    int RoundScore = 0;     // points since the game started
    int MistakeCount = 0;   // counted mistakes since the game started (4 per task at most)
    float TimeAtStart = 0;  // engine time when the game screen was first entered
    int TaskDistance = 1920;
    // How far beyond the last station the success station stands, in task distances (the
    // scenery mover's move to it is as long).
    static constexpr int kSuccessStationDistance = 8;
    // The distance between tasks on that screen: its width in pixels, never below 1920.
    static int TaskDistanceOn(const engine::Engine& engine);
    // The farthest the train travels before the scenery is reset, in task distances: a later
    // round's tasks and station from the kept station, then on to the success station.
    static int LongestJourney();
    const engine::AudioClip* VictorySFX = nullptr;
    void SetTobbuTrainHolder(core::TobbuTrainHolder* holder);

    // --- Read-only properties
    GameDifficulty gameDifficulty() const { return gameDifficulty_; }
    int friendsOnTrain() const { return friendsOnTrain_; }
    core::RepeatButtonBehavior* repeatButton() const { return repeatButton_.get(); }
    engine::GameObject* trackHolder() const { return trackHolder_.get(); }
    bool incrementDifficultyAfterReward() const { return incrementDifficultyAfterReward_; }
    int mistakesForDifficultyChange() const { return mistakesForDifficultyChange_; }
    static const std::string& deviceUniqueID() { return deviceUniqueID_; }

    // The round as it stands (for the screens, the autoplayer and tests).
    std::vector<NumberloopBaseTask*> taskListInUse() const;
    NumberloopBaseTask* currentTask() const { return currentTask_.get(); }
    int currentTaskIndex() const { return currentTaskIndex_; }
    engine::GameObject* taskHolder() const { return taskHolder_.get(); }
    engine::GameObject* fireworks() const { return fireworks_.get(); }
    NumberloopScoreScreen* scoreScreen() const { return scoreScreen_.get(); }

    // --- RoundDriver
    core::AudioManager* audioManager() override;
    core::TobbuTrainHolder* trainHolder() override;
    float taskDistance() const override { return static_cast<float>(TaskDistance); }

    // --- Operations
    // The intro screen's level buttons set the difficulty and open screen 2 themselves.
    void SetGameDifficulty(GameDifficulty difficulty) { gameDifficulty_ = difficulty; }
    void StartGame(GameDifficulty difficulty);
    void GatherReferences(ReferenceHolder& referenceHolder);
    void StartMinigameMove(bool movingToSuccessScreen);
    void RepeatCurrentTaskDescriptionAudio() override;
    void ChangeRoundScore(int amount, NumberloopTaskType currentTaskType);
    void IncreaseRoundMistakeCount(NumberloopTaskType currentTaskType);
    void AddMistakeToDifficultyCounter();
    void IgniteFireworks();
    // Ends the round: run it as a routine of the caller (the animal seat).
    engine::Routine EndRound();
    void StartNextRound();
    void RestartGame() override;

    // --- Statistics (through the outbox to the setting "statisticsUrl"; nothing when it is empty)
    void PostData(std::string category, std::string label, std::string eventName, int measure, int level);
    void TrackTime();
    std::string GetProgressTrackerLink() const;

    // --- Lifecycle
    void Awake() override;
    void Start() override;
    bool Invoke(std::string_view operation) override;

private:
    void Initialize();
    void BuildTaskList(bool isFirstRound);
    void AppendTasks(std::string_view templatePath, std::string_view initializer, const TaskArguments& arguments,
                     int count);
    NumberloopBaseTask* CreateStation(bool success);
    void MoveToNextTask();
    void MoveDone();
    // Once a round had 3 to 6 wrong answers: logged once, kept for the rest of the app's run.
    void SwitchOnAfterRewardLists();

    static inline engine::Ref<NumberloopGameManager> instance_;
    static inline std::string deviceUniqueID_;

    engine::Ref<core::StatisticsOutbox> statisticsOutbox_;  // none while "statisticsUrl" is empty
    engine::Ref<engine::GameObject> fireworks_;
    engine::Ref<core::ParticleEffectActivator> fireworksScript_;
    GameDifficulty gameDifficulty_ = GameDifficulty::Easy;
    std::vector<engine::Ref<NumberloopBaseTask>> taskListInUse_;
    engine::Ref<NumberloopBaseTask> currentTask_;
    int currentTaskIndex_ = -1;
    engine::Ref<NumberloopBaseTask> previousTask_;
    engine::Ref<engine::GameObject> taskHolder_;
    engine::Ref<core::AudioManager> audioManager_;  // on the driver's own object
    engine::Ref<core::BackgroundMover> backgroundMover_;
    engine::Ref<core::TobbuTrainHolder> tobbuTrainHolder_;
    bool firstTask_ = false;
    bool initialized_ = false;
    engine::Ref<NumberloopScoreScreen> scoreScreen_;
    int friendsOnTrain_ = 0;
    engine::Ref<core::RepeatButtonBehavior> repeatButton_;
    engine::Ref<engine::GameObject> trackHolder_;
    bool startTimeSet_ = false;
    int mistakesForDifficultyChange_ = 0;
    bool incrementDifficultyAfterReward_ = false;
};

}  // namespace numbers
