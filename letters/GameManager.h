#pragma once
// The letters round driver, alive for the whole run of the app (GameManager::Instance()). The
// round itself is core::RoundDriver's (core/RoundDriver.h); this driver gives the letters game's
// round tables, counters, money, wrong-answer picture, phonic mode and progress file.
//
//   menu:        StartGame(difficulty)          -> music loaded silent, screen 1 opens
//   game screen: ReferenceHolder::Start         -> GatherReferences -> StartFirstRound: round 1
//                                                  built (AppendRoundTasks), task 0 started
//   tasks:       LetterloopBaseTask::OnCorrectAnswer -> points, money, StartMinigameMove()
//                -> RoundDriver::StartMinigameMove(false) (OnTrainLeaves: wrong-answer picture off)
//   shop:        gift on the train -> EndRound() -> ShowScoreScreen (or success screen, sixth gift)
//   score:       continue -> StartNextRound(): PrepareNextRound (difficulty, drag words), the
//                next round begins at the shop
//   home/replay: RestartGame() -> ForgetGameScreen, screen 0
// The long-term counters live in "Letterloopconfig.xml" in the data folder: read once when
// the driver initializes, written on pause, focus loss and quit (ProgressStore.h). The file may
// hold any 32-bit value, so the counters and the play time stop at the ends of that range
// instead of overflowing.
//
// The three sprite atlases are configuration fields of the template, read by the tasks
// (alphabetsSpriteAtlas, wordPicturesSpriteAtlas, giftSpriteAtlas); fireworksTemplate and testRun
// are the shared round's.
// Read-only properties are accessors in lower camel case (gameDifficulty(), phonicMode(), ...);
// read-write ones are public fields under their own names (RoundScore, TotalScore, ...; RoundScore,
// MistakeCount, TimeAtStart and TaskDistance are the shared round's).
// AudioManager and TobbuTrainHolder come through the RoundDriver accessors audioManager() and
// trainHolder() (SetTobbuTrainHolder writes the latter), the repeat button through repeatButton().
// RepeatCurrentTaskDescriptionAudio, AddMistakeToDifficultyCounter, ResetRoundScore,
// IgniteFireworks, StartNextRound, RestartGame, PostData, TrackTime and GetProgressTrackerLink are
// the shared round's operations.

#include "core/Enums.h"
#include "core/RoundDriver.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "letters/ProgressFile.h"
#include "letters/ProgressStore.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
class SpriteAtlas;
}  // namespace engine

namespace letters {

class LetterloopBaseTask;
class MoneyHolder;
class ReferenceHolder;
class ScoreScreen;
class SuccessScreen;

// The long-term counters (TotalScore, CompletedTaskAmount, ... MemoryGameMistakeCount) are the
// fields of ProgressCounters, the progress file's table (ProgressFile.h).
class GameManager : public core::RoundDriver, public ProgressCounters {
public:
    using LetterloopTaskType = quarn::enums::LetterloopTaskType;

    GameManager();

    // The driver; built from the template "GameManager" (and kept across screen loads) when
    // none is alive. Null only when there is no engine or no such template (logged).
    static GameManager* Instance() { return Singleton::Instance("GameManager"); }
    // The driver if one is alive, without creating one.
    static GameManager* Existing() { return Singleton::Existing(); }

    // --- Configuration of the driver's template
    const engine::SpriteAtlas* alphabetsSpriteAtlas = nullptr;
    const engine::SpriteAtlas* wordPicturesSpriteAtlas = nullptr;
    const engine::SpriteAtlas* giftSpriteAtlas = nullptr;

    // --- Read-write properties (and the counters of ProgressCounters)
    float AdditionalPlaytime = 0;
    // Words already used by this round's drag-letters tasks.
    std::vector<std::string> UsedDragLetterWords;

    // --- Read-only properties
    bool phonicMode() const { return phonicMode_; }
    int heldGifts() const { return heldGifts_; }
    MoneyHolder* scoreHolder() const { return scoreHolder_.get(); }

    // The round as it stands (for the screens, the tracker and tests).
    std::vector<LetterloopBaseTask*> taskListInUse() const;
    LetterloopBaseTask* currentTask() const;
    std::filesystem::path progressFilePath() const;

    // --- Operations
    // Loads the game music silent, switches phonic mode off outside English and Finnish and
    // opens screen 1.
    void StartGame(GameDifficulty difficulty);
    void GatherReferences(ReferenceHolder& referenceHolder);
    void TogglePhonicMode();
    void StartMinigameMove() { RoundDriver::StartMinigameMove(false); }
    void IncreaseCompletedTaskAmount();
    void ChangeMoneyAmount(int amountToChange);
    void ChangeRoundScore(int amount, LetterloopTaskType currentTaskType);
    void AddCorrectAnswer(LetterloopTaskType currentTaskType, int amount);
    void IncreaseRoundMistakeCount(LetterloopTaskType currentTaskType);
    void ActivateWrongAnswerImage();
    void DeactivateWrongAnswerImage();
    // Counts the train's departures: a wrong-answer picture shown before the last one was
    // already hidden by it, so its routine must not hide the next task's picture early.
    int wrongAnswerDepartures() const { return wrongAnswerDepartures_; }
    // Ends the round: run it as a routine of the caller (the gift seat).
    engine::Routine EndRound();
    void DebugLog(std::string_view log);
    // A right or wrong answer of a task of the round ("Finished", "success" or "failure"), the
    // task kind being the task type's name.
    void PostAnswer(LetterloopTaskType type, bool right);

    // --- Progress file (ProgressStore)
    void LoadData();
    void SaveData(bool closingGame);
    void RestartSave();
    void ResetData();

    // --- Lifecycle
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

protected:
    bool ClaimInstance() override { return Singleton::Claim(*this); }
    void InitializeGame() override;
    void AppendRoundTasks() override;
    void PrepareNextRound() override;
    void OnTrainLeaves() override;
    void ForgetGameScreen() override;

private:
    using Singleton = core::DriverSingleton<GameManager>;
    friend class ProgressStore;  // reads and sets the phonic mode

    void CreateTask(LetterloopTaskType type, int min, int max);
    void SwitchOffPhonicModeOutsideEnglishAndFinnish();
    int* CategoryScore(LetterloopTaskType type);
    int* CategoryCorrectAnswerCount(LetterloopTaskType type);
    int* CategoryMistakeCount(LetterloopTaskType type);

    engine::Ref<engine::GameObject> wrongAnswerImage_;
    int wrongAnswerDepartures_ = 0;
    engine::Ref<engine::Canvas> gameCanvas_;
    engine::Ref<MoneyHolder> scoreHolder_;
    engine::Ref<SuccessScreen> successScreen_;
    int heldGifts_ = 0;
    bool phonicMode_ = false;
    ProgressStore progressStore_;
};

}  // namespace letters
