#include "letters/GameManager.h"

#include "core/AudioManager.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "engine/AtomicFile.h"
#include "engine/Canvas.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/MoneyHolder.h"
#include "letters/OptionList.h"
#include "letters/ProgressFile.h"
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
    MemoryGameMistakeCount = CompletedTaskAmount = 0;
    AdditionalPlaytime = 0;
    RoundScore = MistakeCount = TotalScore = TotalMistakeCount = 0;
    LetterRecognitionMistakeCount = SpellingScore = SpellingMistakeCount = MemoryGameScore = LetterRecognitionScore = 0;
    LoadData();
    heldGifts_ = 0;
    UsedDragLetterWords.clear();
    StartStatistics();
}

void GameManager::Start() {
    TimeAtStart = static_cast<float>(engine().time());
    RoundDriver::Start();
}

std::vector<LetterloopBaseTask*> GameManager::taskListInUse() const { return TasksAs<LetterloopBaseTask>(); }
LetterloopBaseTask* GameManager::currentTask() const { return CurrentTaskAs<LetterloopBaseTask>(); }

// --- Game flow

void GameManager::StartGame(GameDifficulty difficulty) {
    if (audioManager_) audioManager_->ChangeBGM("numberloop2", false);
    gameDifficulty_ = difficulty;
    SwitchOffPhonicModeOutsideEnglishAndFinnish();
    RoundDriver::StartGame(difficulty);
}

void GameManager::GatherReferences(ReferenceHolder& referenceHolder) {
    MakeCurrent();
    if (audioManager_) audioManager_->ToggleBGM(true);
    gameCanvas_ = referenceHolder.gameCanvas;
    taskHolder_ = referenceHolder.taskHolder;
    wrongAnswerImage_ = referenceHolder.wrongAnswerImage;
    backgroundMover_ = referenceHolder.backgroundMover;
    tobbuTrainHolder_ = referenceHolder.tobbuTrainHolder;
    scoreHolder_ = referenceHolder.moneyHolder;
    scoreScreen_ = referenceHolder.scoreScreen;
    successScreen_ = referenceHolder.successScreen;
    repeatButton_ = referenceHolder.repeatButton;
    StartFirstRound();
}

void GameManager::SwitchOffPhonicModeOutsideEnglishAndFinnish() {
    const auto& language = engine().localization().language();
    if (phonicMode_ && language != "EN" && language != "FI") phonicMode_ = false;
}

void GameManager::TogglePhonicMode() {
    const auto& language = engine().localization().language();
    phonicMode_ = (language == "EN" || language == "FI") ? !phonicMode_ : false;
}

void GameManager::AppendRoundTasks() {
    SwitchOffPhonicModeOutsideEnglishAndFinnish();
    for (const auto& entry : RoundTable(gameDifficulty_, phonicMode_, engine().localization().language()))
        for (int i = 0; i < entry.count; ++i) CreateTask(entry.type, entry.min, entry.max);
    CreateTask(T::Shop, 1, 1);
}

void GameManager::CreateTask(LetterloopTaskType type, int min, int max) {
    if (type == T::None) return;
    const std::string path = "Tasks/" + quarn::enums::ToString(type);
    if (!engine().templates().Contains(path)) {
        engine::LogError("GameManager: task template {} not found; the round goes on without it", path);
        return;
    }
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
        engine().Destroy(object);
        return;
    }
    task->InitializeTask(options ? &*options : nullptr);
    AppendTask(*task);
}

void GameManager::OnTrainLeaves() {
    ++wrongAnswerDepartures_;
    DeactivateWrongAnswerImage();  // a mark left from the task behind must not ride into the next one
}

void GameManager::SetRepeatButtonInteractable(bool interactable) {
    if (repeatButton_) repeatButton_->ChangeButtonState(interactable);
}

engine::Routine GameManager::EndRound() {
    ++heldGifts_;
    TrackTime();
    co_await engine::WaitForSeconds(0.75);
    if (heldGifts_ > 5) {
        if (successScreen_) successScreen_->ChangeActiveState(true);
        co_return;
    }
    ShowScoreScreen(false);
    ResetRoundScore();
}

void GameManager::PrepareNextRound() {
    if (mistakesForDifficultyChange_ < 3) gameDifficulty_ = Harder(gameDifficulty_);
    else if (mistakesForDifficultyChange_ > 3) gameDifficulty_ = Easier(gameDifficulty_);
    UsedDragLetterWords.clear();
}

void GameManager::ForgetGameScreen() {
    gameCanvas_.Reset();
    wrongAnswerImage_.Reset();
    repeatButton_.Reset();
    scoreHolder_.Reset();
    successScreen_.Reset();
    heldGifts_ = 0;
}

// --- Counters

int* GameManager::CategoryScore(LetterloopTaskType type) {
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

std::filesystem::path GameManager::progressFilePath() const {
    // The engine's folder, made and checked once (its lock says what is wrong with it).
    if (dataFolder_.empty())
        dataFolder_ = engine().config().dataDir.empty() ? engine::DataFolder({}) : engine().config().dataDir;
    return dataFolder_ / kProgressFileName;
}

ProgressValues GameManager::CurrentProgress(float playtime) const {
    ProgressValues values;
    values.counters = {TotalScore,
                       CompletedTaskAmount,
                       TotalMistakeCount,
                       LetterRecognitionScore,
                       LetterRecognitionCorrectAnswerCount,
                       LetterRecognitionMistakeCount,
                       SpellingScore,
                       SpellingCorrectAnswerCount,
                       SpellingMistakeCount,
                       MemoryGameScore,
                       MemoryGameCorrectAnswerCount,
                       MemoryGameMistakeCount};
    values.phonicMode = phonicMode_;
    // Truncated toward zero; a play time beyond the file's 32-bit range stays at its end
    // instead of wrapping around.
    values.additionalPlaytime = static_cast<int>(std::clamp(static_cast<double>(playtime),
                                                            static_cast<double>(std::numeric_limits<int>::min()),
                                                            static_cast<double>(std::numeric_limits<int>::max())));
    return values;
}

void GameManager::ApplyProgress(const ProgressValues& values) {
    int* fields[] = {&TotalScore,
                     &CompletedTaskAmount,
                     &TotalMistakeCount,
                     &LetterRecognitionScore,
                     &LetterRecognitionCorrectAnswerCount,
                     &LetterRecognitionMistakeCount,
                     &SpellingScore,
                     &SpellingCorrectAnswerCount,
                     &SpellingMistakeCount,
                     &MemoryGameScore,
                     &MemoryGameCorrectAnswerCount,
                     &MemoryGameMistakeCount};
    for (std::size_t i = 0; i < values.counters.size(); ++i) *fields[i] = values.counters[i];
    phonicMode_ = values.phonicMode;
    AdditionalPlaytime = static_cast<float>(values.additionalPlaytime);
}

bool GameManager::WriteProgress(float playtime) {
    // A failed write is logged by the writer and leaves the old file; the values stay here and
    // the next save tries again. A run that does not hold the data folder, or found something
    // that is no progress file in its place, writes nothing.
    if (!engine().storesWritable() || !progressWritable_) return false;
    return letters::WriteProgress(progressFilePath(), CurrentProgress(playtime));
}

void GameManager::LoadData() {
    const auto file = progressFilePath();
    auto values = CurrentProgress(AdditionalPlaytime);
    const auto outcome = ReadProgress(file, values);
    switch (outcome.result) {
        case ProgressRead::Missing:
            ResetData();
            return;
        case ProgressRead::Loaded:
            ApplyProgress(values);
            return;
        case ProgressRead::Refused:
            progressWritable_ = false;
            engine::LogError("GameManager: {} is not read ({}); it is left alone and progress is not saved this run",
                             file.string(), outcome.error);
            return;
        case ProgressRead::Failed: {
            ApplyProgress(values);  // what was read before the failure
            if (!engine().storesWritable()) {
                engine::LogError("GameManager: {} could not be loaded ({}); it is left as it is", file.string(),
                                 outcome.error);
                return;
            }
            // Nothing the child earned is lost for good: the damaged file goes aside before the
            // rebuild, and without a copy there is no rebuild.
            const auto copy = engine::SetAside(file, outcome.text);
            if (!copy) {
                progressWritable_ = false;
                engine::LogError("GameManager: {} could not be loaded ({}); no copy could be kept, so it is left as it "
                                 "is and progress is not saved this run",
                                 file.string(), outcome.error);
                return;
            }
            const bool rewritten = WriteProgress(AdditionalPlaytime);
            engine::LogError("GameManager: {} could not be loaded ({}); it is kept as {} and {}", file.string(),
                             outcome.error, copy->filename().string(),
                             rewritten ? "was rewritten from the values read before the damage"
                                       : "could not be rewritten (the next save tries again)");
            return;
        }
    }
}

void GameManager::SaveData(bool closingGame) {
    const double now = engine().time();
    WriteProgress(closingGame ? static_cast<float>(AdditionalPlaytime + (now - TimeAtStart)) : AdditionalPlaytime);
}

void GameManager::ResetData() { WriteProgress(AdditionalPlaytime); }

void GameManager::RestartSave() {
    TimeAtStart = static_cast<float>(engine().time());
    CompletedTaskAmount = 0;
    AdditionalPlaytime = 0;
    TotalScore = TotalMistakeCount = 0;
    LetterRecognitionScore = LetterRecognitionCorrectAnswerCount = LetterRecognitionMistakeCount = 0;
    SpellingScore = SpellingCorrectAnswerCount = SpellingMistakeCount = 0;
    MemoryGameScore = MemoryGameCorrectAnswerCount = MemoryGameMistakeCount = 0;
    std::error_code ignored;
    if (std::filesystem::exists(progressFilePath(), ignored)) SaveData(false);
    else ResetData();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveData(false);
}

void GameManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveData(false);
}

void GameManager::OnApplicationQuit() { SaveData(true); }

}  // namespace letters
