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
// The round itself is core::RoundDriver's (core/RoundDriver.h): this driver gives the round
// tables (AppendRoundTasks), the difficulty rule with the after-reward lists (PrepareNextRound),
// the end of a round at the station and the success station.
// Read-only properties are accessors in lower camel case (gameDifficulty(), friendsOnTrain(),
// repeatButton(), trackHolder()); the task-object atlas is the template field taskObjectAtlas;
// read-write properties are public fields under their own names (RoundScore, MistakeCount,
// TaskDistance, TimeAtStart, VictorySFX). AudioManager and TobbuTrainHolder come through the
// RoundDriver accessors audioManager() and trainHolder(). StartGame, StartMinigameMove,
// RepeatCurrentTaskDescriptionAudio, AddMistakeToDifficultyCounter, IgniteFireworks,
// StartNextRound, RestartGame, PostData, TrackTime and GetProgressTrackerLink are the shared
// round's operations.

#include "core/Enums.h"
#include "core/RoundDriver.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "numbers/TaskArguments.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class SpriteAtlas;
}  // namespace engine

namespace numbers {

class NumberloopBaseTask;
class NumberloopScoreScreen;
class ReferenceHolder;

class NumberloopGameManager : public core::RoundDriver {
public:
    using NumberloopTaskType = quarn::enums::NumberloopTaskType;

    NumberloopGameManager();

    // The driver; built from the template "NumberloopGameManager" (and kept across screen loads)
    // when none is alive. Null only when there is no engine or no such template (logged).
    static NumberloopGameManager* Instance() { return Singleton::Instance("NumberloopGameManager"); }
    // The driver if one is alive, without creating one.
    static NumberloopGameManager* Existing() { return Singleton::Existing(); }
    // The audio service of the driver (Instance()); none without a driver.
    static core::AudioManager* InstanceAudio();

    // --- Configuration of the driver's template
    const engine::SpriteAtlas* taskObjectAtlas = nullptr;  // pictures of every number task, by sprite name

    // --- Read-write properties (RoundScore and MistakeCount count since the game started;
    // TimeAtStart is taken when the game screen is first entered)
    // How far beyond the last station the success station stands, in task distances (the
    // scenery mover's move to it is as long).
    static constexpr int kSuccessStationDistance = 8;
    // The farthest the train travels before the scenery is reset, in task distances: a later
    // round's tasks and station from the kept station, then on to the success station.
    static int LongestJourney();
    const engine::AudioClip* VictorySFX = nullptr;

    // --- Read-only properties
    int friendsOnTrain() const { return friendsOnTrain_; }
    engine::GameObject* trackHolder() const { return trackHolder_.get(); }
    bool incrementDifficultyAfterReward() const { return incrementDifficultyAfterReward_; }

    // The round as it stands (for the screens, the autoplayer and tests).
    std::vector<NumberloopBaseTask*> taskListInUse() const;
    NumberloopBaseTask* currentTask() const;
    NumberloopScoreScreen* scoreScreen() const;

    // --- Operations
    // The intro screen's level buttons set the difficulty and open screen 2 themselves.
    void SetGameDifficulty(GameDifficulty difficulty) { gameDifficulty_ = difficulty; }
    void GatherReferences(ReferenceHolder& referenceHolder);
    void ChangeRoundScore(int amount, NumberloopTaskType currentTaskType);
    void IncreaseRoundMistakeCount(NumberloopTaskType currentTaskType);
    // Ends the round: run it as a routine of the caller (the animal seat).
    engine::Routine EndRound();

protected:
    bool ClaimInstance() override { return Singleton::Claim(*this); }
    void InitializeGame() override;
    void AppendRoundTasks() override;
    void PrepareNextRound() override;
    void ForgetGameScreen() override;

private:
    using Singleton = core::DriverSingleton<NumberloopGameManager>;

    void AppendTasks(std::string_view templatePath, std::string_view initializer, const TaskArguments& arguments,
                     int count);
    NumberloopBaseTask* CreateStation(bool success);
    // Once a round had 3 to 6 wrong answers: logged once, kept for the rest of the app's run.
    void SwitchOnAfterRewardLists();

    int friendsOnTrain_ = 0;
    engine::Ref<engine::GameObject> trackHolder_;
    bool startTimeSet_ = false;
    bool incrementDifficultyAfterReward_ = false;
};

}  // namespace numbers
