#pragma once
// The letters round driver, alive for the whole run of the app (GameManager::Instance()).
//
//   menu:        StartGame(difficulty)          -> screen 1 opens
//   game screen: ReferenceHolder::Start         -> GatherReferences: round 1 built, task 0 started
//   tasks:       LetterloopBaseTask::OnCorrectAnswer -> points, money, StartMinigameMove()
//                StartMinigameMove -> next task activated, scenery scrolls one TaskDistance
//                                  -> StartNextMinigame: task left behind deactivated, next started
//   shop:        gift on the train -> EndRound() -> score screen (or success screen, sixth gift)
//   score:       continue -> StartNextRound(): difficulty adapted, next round begins at the shop
//   home/replay: RestartGame() -> screen 0
// The long-term counters live in "Letterloopconfig.xml" in the data folder: read once when
// the driver initializes, written on pause, focus loss and quit (ProgressFile.h). The file may
// hold any 32-bit value, so the counters and the play time stop at the ends of that range
// instead of overflowing.
//
// The three sprite atlases are configuration fields of the template, read by the tasks
// (alphabetsSpriteAtlas, wordPicturesSpriteAtlas, giftSpriteAtlas).
// Read-only properties are accessors in lower camel case (gameDifficulty(), phonicMode(), ...);
// read-write ones are public fields under their own names (RoundScore, TotalScore, ...).
// AudioManager and TobbuTrainHolder come through the RoundDriver accessors audioManager() and
// trainHolder() (SetTobbuTrainHolder writes the latter).

#include "core/Enums.h"
#include "core/RoundDriver.h"
#include "core/StatisticsOutbox.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Templates.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
class SpriteAtlas;
}  // namespace engine

namespace core {
class BackgroundMover;
class ParticleEffectActivator;
class RepeatButtonBehavior;
}  // namespace core

namespace letters {

class LetterloopBaseTask;
class MoneyHolder;
class ReferenceHolder;
class ScoreScreen;
class SuccessScreen;
struct ProgressValues;

class GameManager : public core::RoundDriver {
public:
    using GameDifficulty = quarn::enums::GameDifficulty;
    using LetterloopTaskType = quarn::enums::LetterloopTaskType;

    // The driver; built from the template "GameManager" (and kept across screen loads) when
    // none is alive. Null only when there is no engine or no such template (logged).
    static GameManager* Instance();
    // The driver if one is alive, without creating one.
    static GameManager* Existing();

    // --- Configuration of the driver's template
    engine::TemplateBuilder fireworksTemplate;  // the fireworks effect, made on first use
    const engine::SpriteAtlas* alphabetsSpriteAtlas = nullptr;
    const engine::SpriteAtlas* wordPicturesSpriteAtlas = nullptr;
    const engine::SpriteAtlas* giftSpriteAtlas = nullptr;
    // Builds and starts a first round as soon as the driver starts, without a game screen.
    bool testRun = false;

    // --- Read-write properties
    int RoundScore = 0;
    int MistakeCount = 0;
    int TotalScore = 0;
    int TotalMistakeCount = 0;
    int LetterRecognitionScore = 0;
    int LetterRecognitionCorrectAnswerCount = 0;
    int LetterRecognitionMistakeCount = 0;
    int SpellingScore = 0;
    int SpellingCorrectAnswerCount = 0;
    int SpellingMistakeCount = 0;
    int MemoryGameScore = 0;
    int MemoryGameCorrectAnswerCount = 0;
    int MemoryGameMistakeCount = 0;
    float TimeAtStart = 0;
    float AdditionalPlaytime = 0;
    int TaskDistance = 1920;
    int CompletedTaskAmount = 0;
    // Words already used by this round's drag-letters tasks.
    std::vector<std::string> UsedDragLetterWords;

    // --- Read-only properties
    GameDifficulty gameDifficulty() const { return gameDifficulty_; }
    bool phonicMode() const { return phonicMode_; }
    int heldGifts() const { return heldGifts_; }
    MoneyHolder* scoreHolder() const { return scoreHolder_.get(); }
    core::RepeatButtonBehavior* repeatButton() const { return repeatButton_.get(); }
    void SetTobbuTrainHolder(core::TobbuTrainHolder* holder);

    // The round as it stands (for the screens, the tracker and tests).
    std::vector<LetterloopBaseTask*> taskListInUse() const;
    LetterloopBaseTask* currentTask() const { return currentTask_.get(); }
    int currentTaskIndex() const { return currentTaskIndex_; }
    int mistakesForDifficultyChange() const { return mistakesForDifficultyChange_; }
    engine::GameObject* fireworks() const { return fireworks_.get(); }
    std::filesystem::path progressFilePath() const;

    // --- RoundDriver
    core::AudioManager* audioManager() override;
    core::TobbuTrainHolder* trainHolder() override;
    float taskDistance() const override { return static_cast<float>(TaskDistance); }

    // --- Operations
    void StartGame(GameDifficulty difficulty);
    void GatherReferences(ReferenceHolder& referenceHolder);
    void TogglePhonicMode();
    void StartMinigameMove();
    void IncreaseCompletedTaskAmount();
    void ChangeMoneyAmount(int amountToChange);
    void ChangeRoundScore(int amount, LetterloopTaskType currentTaskType);
    void AddCorrectAnswer(LetterloopTaskType currentTaskType, int amount);
    void IncreaseRoundMistakeCount(LetterloopTaskType currentTaskType);
    void AddMistakeToDifficultyCounter();
    void ResetRoundScore();
    void ActivateWrongAnswerImage();
    void DeactivateWrongAnswerImage();
    // Counts the train's departures: a wrong-answer picture shown before the last one was
    // already hidden by it, so its routine must not hide the next task's picture early.
    int wrongAnswerDepartures() const { return wrongAnswerDepartures_; }
    void IgniteFireworks();
    void RepeatCurrentTaskDescriptionAudio() override;
    // Ends the round: run it as a routine of the caller (the gift seat).
    engine::Routine EndRound();
    void StartNextRound();
    void RestartGame() override;
    void DebugLog(std::string_view log);

    // --- Statistics (through the outbox to the setting "statisticsUrl", game "letters"; nothing
    // is sent while it is empty): the numbers game's events and fields, the task kind being the
    // task type's name
    void PostData(std::string category, std::string label, std::string eventName, int measure, int level);
    // A right or wrong answer of a task of the round ("Finished", "success" or "failure").
    void PostAnswer(LetterloopTaskType type, bool right);
    // The play time: engine seconds since TimeAtStart.
    void TrackTime();
    std::string GetProgressTrackerLink() const;

    // --- Progress file
    void LoadData();
    void SaveData(bool closingGame);
    void RestartSave();
    void ResetData();

    // --- Lifecycle
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    bool Invoke(std::string_view operation) override;

private:
    void Initialize();
    // The anonymised id and the outbox; the launch is announced.
    void StartStatistics();
    void BuildTaskList(bool isFirstRound);
    void CreateTask(LetterloopTaskType type, int min, int max);
    void MoveToNextMinigame();
    void StartNextMinigame();
    void SwitchOffPhonicModeOutsideEnglishAndFinnish();
    int* CategoryScore(LetterloopTaskType type);
    int* CategoryCorrectAnswerCount(LetterloopTaskType type);
    int* CategoryMistakeCount(LetterloopTaskType type);
    ProgressValues CurrentProgress(float playtime) const;
    void ApplyProgress(const ProgressValues& values);
    bool WriteProgress(float playtime);

    static inline engine::Ref<GameManager> instance_;

    engine::Ref<core::StatisticsOutbox> statisticsOutbox_;  // none while "statisticsUrl" is empty
    std::string deviceUniqueID_;
    engine::Ref<engine::GameObject> wrongAnswerImage_;
    int wrongAnswerDepartures_ = 0;
    engine::Ref<engine::GameObject> fireworks_;
    engine::Ref<core::ParticleEffectActivator> fireworksScript_;
    engine::Ref<engine::Canvas> gameCanvas_;
    GameDifficulty gameDifficulty_ = GameDifficulty::Easy;
    std::vector<engine::Ref<LetterloopBaseTask>> taskListInUse_;
    engine::Ref<LetterloopBaseTask> currentTask_;
    int currentTaskIndex_ = -1;
    engine::Ref<LetterloopBaseTask> previousTask_;
    engine::Ref<engine::GameObject> taskHolder_;
    engine::Ref<core::BackgroundMover> backgroundMover_;
    engine::Ref<core::TobbuTrainHolder> tobbuTrainHolder_;
    engine::Ref<MoneyHolder> scoreHolder_;
    bool firstTask_ = false;
    bool initialized_ = false;
    engine::Ref<ScoreScreen> scoreScreen_;
    engine::Ref<SuccessScreen> successScreen_;
    int mistakesForDifficultyChange_ = 0;
    int heldGifts_ = 0;
    engine::Ref<core::RepeatButtonBehavior> repeatButton_;
    engine::Ref<core::AudioManager> audioManager_;  // on the driver's own object
    bool phonicMode_ = false;
    mutable std::filesystem::path dataFolder_;  // resolved once, at the first load or save
    bool progressWritable_ = true;  // false once a non-file or an uncopied damaged file stands there
};

}  // namespace letters
