/*
 * Runs the letters round on top of core::RoundDriver: it builds the round's tasks from a table,
 * appends the shop last, and books the money, scores and mistakes that tasks report. The base
 * class calls the overridden hooks, while tasks and the gift seat call the public operations.
 * References to the game screen arrive in GatherReferences and are dropped in ForgetGameScreen, so
 * they are tested before use in between. Long-term counters are loaded in InitializeGame and saved
 * on pause, focus loss and quit.
 */
#include "letters/GameManager.h"

#include "core/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/MoneyHolder.h"
#include "letters/OptionList.h"
#include "letters/ReferenceHolder.h"
#include "letters/RoundTable.h"
#include "letters/ScoreScreen.h"
#include "letters/SuccessScreen.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace letters {
namespace {

using quarn::enums::LetterloopTaskType;
using T = LetterloopTaskType;

bool TakesNoOptions(LetterloopTaskType type) {
    return type == T::MemoryTask || type == T::DragLettersTask || type == T::Shop;
}

// The long-term counters come from a file that may hold any 32-bit value: they stop at the
// ends of the range instead of overflowing.
void Add(int& counter, int amount) {
    // Summed in 64 bits because the int addition itself could overflow: 2147483647 plus 1 is
    // 2147483648 here and is clamped back to 2147483647.
    const long long sum = static_cast<long long>(counter) + amount;
    counter = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The counter of the type's category (letter recognition, spelling, memory game) among the
// three given; null for a type outside them (the shop).
int* OfCategory(LetterloopTaskType type, int& letterRecognition, int& spelling, int& memoryGame) {
    switch (type) {
        case T::WhichLetterTask: case T::TouchLetterTask: return &letterRecognition;
        case T::WhatWordTask: case T::DragLettersTask: case T::WhichWordTask: case T::PhonicWhatWordTask: return &spelling;
        case T::MemoryTask: return &memoryGame;
        default: return nullptr;
    }
}

}  // namespace

GameManager::GameManager() : RoundDriver({"GameManager", "Letterloop", "letters", 1, 0}) {}

void GameManager::InitializeGame() {
    // Only the ProgressCounters base is assigned, which resets the long-term counters and leaves
    // the rest of the driver alone. LoadData must come later, or this would wipe what it read.
    static_cast<ProgressCounters&>(*this) = {};
    AdditionalPlaytime = 0;
    ResetRoundScore();
    LoadData();
    heldGifts_ = 0;
    UsedDragLetterWords.clear();
    StartStatistics();
}

void GameManager::Start() {
    // TrackTime subtracts this from the engine time to get the seconds played.
    TimeAtStart = static_cast<float>(engine().time());
    RoundDriver::Start();
}

std::vector<LetterloopBaseTask*> GameManager::taskListInUse() const { return TasksAs<LetterloopBaseTask>(); }
LetterloopBaseTask* GameManager::currentTask() const { return CurrentTaskAs<LetterloopBaseTask>(); }

// --- Game flow

void GameManager::StartGame(GameDifficulty difficulty) {
    if (audioManager_) audioManager_->ChangeBGM("numberloop2", false);
    gameDifficulty_ = difficulty;
    // Done before the base opens the game screen, so a phonic mode left on from another language
    // does not reach the round.
    SwitchOffPhonicModeOutsideEnglishAndFinnish();
    RoundDriver::StartGame(difficulty);
}

void GameManager::GatherReferences(ReferenceHolder& referenceHolder) {
    TakeGameScreen(referenceHolder, referenceHolder.scoreScreen.get());
    if (audioManager_) audioManager_->ToggleBGM(true);
    gameCanvas_ = referenceHolder.gameCanvas;
    wrongAnswerImage_ = referenceHolder.wrongAnswerImage;
    scoreHolder_ = referenceHolder.moneyHolder;
    successScreen_ = referenceHolder.successScreen;
    // Must stay last: it starts task 0, and tasks reach the money display and the wrong-answer
    // picture through the references taken above.
    StartFirstRound();
}

void GameManager::SwitchOffPhonicModeOutsideEnglishAndFinnish() {
    const auto& language = engine().localization().language();
    if (phonicMode_ && language != "EN" && language != "FI") phonicMode_ = false;
}

void GameManager::TogglePhonicMode() {
    const auto& language = engine().localization().language();
    // Outside the two languages the result is false whatever the mode was, so repeated calls
    // cannot switch it on.
    phonicMode_ = (language == "EN" || language == "FI") ? !phonicMode_ : false;
}

void GameManager::AppendRoundTasks() {
    // Checked again for every round, because RoundTable takes the mode and the language together
    // and the language is read afresh here.
    SwitchOffPhonicModeOutsideEnglishAndFinnish();
    for (const auto& entry : RoundTable(gameDifficulty_, phonicMode_, engine().localization().language()))
        for (int i = 0; i < entry.count; ++i) CreateTask(entry.type, entry.min, entry.max);
    // The shop closes the task list. It takes no options, so the range 1 to 1 has no effect.
    CreateTask(T::Shop, 1, 1);
}

void GameManager::CreateTask(LetterloopTaskType type, int min, int max) {
    if (type == T::None) return;
    const std::string path = "Tasks/" + quarn::enums::ToString(type);
    if (!engine().templates().Contains(path)) {
        engine::LogError("GameManager: task template {} not found; the round goes on without it", path);
        return;
    }
    // Stays empty for the types that take no options, and InitializeTask then gets null. The list
    // is a local that dies when this method returns, so a task must copy what it keeps.
    std::optional<OptionList> options;
    if (!TakesNoOptions(type)) {
        options.emplace();
        options->Create(min, max, type, gameDifficulty_);
    }
    auto* object = engine().Instantiate(path, taskHolder_.get());
    if (!object) return;
    auto* task = object->GetComponent<LetterloopBaseTask>();
    if (!task) {
        engine::LogError("GameManager: template {} has no letters task; the round goes on without it", path);
        // The object already hangs under the task holder, so it has to be removed before giving up
        // on it.
        engine().Destroy(object);
        return;
    }
    // The task is set up before it joins the round's list, so the list holds only initialized
    // tasks.
    task->InitializeTask(options ? &*options : nullptr);
    AppendTask(*task);
}

void GameManager::OnTrainLeaves() {
    ++wrongAnswerDepartures_;
    DeactivateWrongAnswerImage();  // a mark left from the task behind must not ride into the next one
}

engine::Routine GameManager::EndRound() {
    // Counted before the wait. Gifts one to five lead to the score screen; the sixth makes this 6,
    // which is over 5, and opens the success screen instead, leaving the round score as it is.
    ++heldGifts_;
    TrackTime();
    co_await engine::WaitForSeconds(0.75);
    if (heldGifts_ > 5) {
        if (successScreen_) successScreen_->ChangeActiveState(true);
        co_return;
    }
    ShowScoreScreen(false);
    // Follows the score screen's opening, so the round's figures are still there when it is shown.
    ResetRoundScore();
}

void GameManager::PrepareNextRound() {
    // 0 to 2 mistakes make the next round harder, 4 or more make it easier, and exactly 3 keep the
    // difficulty.
    if (mistakesForDifficultyChange_ < 3) gameDifficulty_ = Harder(gameDifficulty_);
    else if (mistakesForDifficultyChange_ > 3) gameDifficulty_ = Easier(gameDifficulty_);
    UsedDragLetterWords.clear();
}

void GameManager::ForgetGameScreen() {
    gameCanvas_.Reset();
    wrongAnswerImage_.Reset();
    scoreHolder_.Reset();
    successScreen_.Reset();
    // The gifts belong to the journey being left, so the next one again needs six to reach the
    // success screen.
    heldGifts_ = 0;
}

// --- Counters

int* GameManager::CategoryScore(LetterloopTaskType type) {
    // The pointer leads to this object's own field, so callers change the counter in place. It is
    // null for Shop and None and has to be tested.
    return OfCategory(type, LetterRecognitionScore, SpellingScore, MemoryGameScore);
}

int* GameManager::CategoryCorrectAnswerCount(LetterloopTaskType type) {
    return OfCategory(type, LetterRecognitionCorrectAnswerCount, SpellingCorrectAnswerCount, MemoryGameCorrectAnswerCount);
}

int* GameManager::CategoryMistakeCount(LetterloopTaskType type) {
    return OfCategory(type, LetterRecognitionMistakeCount, SpellingMistakeCount, MemoryGameMistakeCount);
}

void GameManager::IncreaseCompletedTaskAmount() { Add(CompletedTaskAmount, 1); }

void GameManager::ChangeMoneyAmount(int amountToChange) {
    // Looks the display up only when no reference is held, and keeps it for later calls. With no
    // display at all the amount is logged and dropped, not saved up.
    if (!scoreHolder_) scoreHolder_ = engine().FindObjectOfType<MoneyHolder>(true);
    if (!scoreHolder_) {
        engine::LogWarning("GameManager: no money display on the screen; {} money not shown", amountToChange);
        return;
    }
    scoreHolder_->ChangeMoneyAmount(amountToChange);
}

void GameManager::ChangeRoundScore(int amount, LetterloopTaskType currentTaskType) {
    Add(RoundScore, amount);
    Add(TotalScore, amount);
    // A type without a category still counts in the round and total scores above; only this third
    // counter is skipped.
    if (auto* score = CategoryScore(currentTaskType)) Add(*score, amount);
}

void GameManager::AddCorrectAnswer(LetterloopTaskType currentTaskType, int amount) {
    if (auto* count = CategoryCorrectAnswerCount(currentTaskType)) Add(*count, amount);
}

void GameManager::IncreaseRoundMistakeCount(LetterloopTaskType currentTaskType) {
    Add(MistakeCount, 1);
    Add(TotalMistakeCount, 1);
    if (auto* count = CategoryMistakeCount(currentTaskType)) Add(*count, 1);
}

void GameManager::ActivateWrongAnswerImage() {
    if (wrongAnswerImage_) wrongAnswerImage_->SetActive(true);
}

void GameManager::DeactivateWrongAnswerImage() {
    if (wrongAnswerImage_) wrongAnswerImage_->SetActive(false);
}

void GameManager::DebugLog(std::string_view log) { engine::LogMessage(log); }

void GameManager::PostAnswer(LetterloopTaskType type, bool right) {
    if (type == T::Shop || type == T::None) return;
    PostData(quarn::enums::ToString(type), "Finished", right ? "success" : "failure", 0, 0);
}

// --- Progress file

std::filesystem::path GameManager::progressFilePath() const { return progressStore_.Path(engine()); }
void GameManager::LoadData() { progressStore_.Load(*this); }
void GameManager::SaveData(bool closingGame) { progressStore_.Save(*this, closingGame); }
// The store's names differ from these: ResetData calls Rewrite, while RestartSave calls Reset.
void GameManager::ResetData() { progressStore_.Rewrite(*this); }
void GameManager::RestartSave() { progressStore_.Reset(*this); }

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveData(false);
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveData(false);
}

// The one save that passes true for closing; pause and focus loss pass false because the app may
// go on.
void GameManager::OnApplicationQuit() { SaveData(true); }

}  // namespace letters
