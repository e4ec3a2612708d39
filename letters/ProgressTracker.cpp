/*
 * Fills the progress screen from the driver's counters. Start sets the localised labels once and
 * then the figures; after that Update refreshes only the play time, while bars, percentage and
 * task count change again when SetValues runs after a reset. Labels, bars and figures that are not
 * assigned are skipped.
 */
#include "letters/ProgressTracker.h"

#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "letters/GameManager.h"
#include "letters/RadialProgressBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace letters {

// Three correct and one mistake give 75. No correct answer gives 0, which also keeps the division
// away from a zero total, and a negative mistake count is taken as 0.
double ProgressTracker::SuccessRate(int correct, int mistakes) {
    if (correct <= 0) return 0;
    // In doubles and multiplied first, so 29 of 100 is exactly 29.
    const double total = static_cast<double>(correct) + std::max(mistakes, 0);
    return std::clamp(100.0 * correct / total, 0.0, 100.0);
}

std::string ProgressTracker::FormatPlayTime(double seconds) {
    // Part seconds are dropped and negative times become 0. Minutes do not roll over into hours:
    // 125.9 gives "02:05" and 3725 gives "62:05".
    const auto whole = static_cast<long long>(std::max(0.0, std::floor(seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void ProgressTracker::Start() {
    const auto& localization = engine().localization();
    const std::pair<engine::Ref<engine::Text>*, const char*> labels[] = {
        {&_header, "PROGRESS_TRACKER_TITLE"},
        {&_total, "PROGRESS_TRACKER_TOTAL"},
        {&_successPercentLabel, "PROGRESS_TRACKER_SUCCESS_PERCENT"},
        {&_playTimeLabel, "PROGRESS_TRACKER_PLAY_TIME"},
        {&_tasksClearedLabel, "PROGRESS_TRACKER_TASKS_COMPLETED"},
        {&_letterRecognitionLabel, "PROGRESS_TRACKER_LETTER_RECOGNITION"},
        {&_spellingLabel, "PROGRESS_TRACKER_SPELLING"},
        {&_memoryGamesLabel, "PROGRESS_TRACKER_MEMORY_GAME"},
        {&_resetButtonLabel, "PROGRESS_TRACKER_RESET_PROGRESS"},
    };
    for (const auto& [label, key] : labels)
        if (*label) (*label)->text = localization.Get(key, "Letterloop");
    SetValues();
}

void ProgressTracker::Update() { ShowPlayTime(); }

void ProgressTracker::SetValues() {
    auto* driver = GameManager::Instance();
    if (!driver) return;
    const std::array<std::pair<double, RadialProgressBar*>, 3> categories{{
        {SuccessRate(driver->LetterRecognitionCorrectAnswerCount, driver->LetterRecognitionMistakeCount),
         _letterRecognitionBar.get()},
        {SuccessRate(driver->SpellingCorrectAnswerCount, driver->SpellingMistakeCount), _spellingBar.get()},
        {SuccessRate(driver->MemoryGameCorrectAnswerCount, driver->MemoryGameMistakeCount), _memoryGamesBar.get()},
    }};
    double sum = 0;
    int counted = 0;
    for (const auto& [rate, bar] : categories) {
        if (bar) bar->SetValue(static_cast<float>(rate));
        // Categories at 0 stay out of the average, so one not yet played does not pull it down:
        // 80, 60 and 0 give 70.
        if (rate > 0) sum += rate, ++counted;
    }
    const double overall = counted > 0 ? sum / counted : 0;
    // Rounded down, so 100% appears only when every category that counts is at 100.
    if (_successPercent) _successPercent->text = fmt::format("{}%", static_cast<int>(std::floor(overall)));
    if (_tasksCleared) _tasksCleared->text = std::to_string(driver->CompletedTaskAmount);
    ShowPlayTime();
}

void ProgressTracker::ShowPlayTime() {
    if (!_playTime) return;
    auto* driver = GameManager::Existing();
    if (!driver) return;
    // This run's time plus that of earlier runs, the same sum a closing save writes.
    _playTime->text = FormatPlayTime(engine().time() - driver->TimeAtStart + driver->AdditionalPlaytime);
}

void ProgressTracker::ReturnToMainMenu() { engine().LoadScreen(0); }

void ProgressTracker::ResetSaveData() {
    // The reset has to come first, as SetValues shows whatever the driver holds at that moment.
    if (auto* driver = GameManager::Instance()) driver->RestartSave();
    SetValues();
}

}  // namespace letters
