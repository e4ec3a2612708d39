#pragma once
// The letters game's progress page for parents: a ring per category (letter recognition,
// spelling, memory game) with its success rate, the overall rate, the total play time (ticking
// while the page is shown), the solved tasks, and a reset.
//
//   page start   labels localised (section "Letterloop"), SetValues()
//   SetValues    rate = 100 c / (c + m) per category (0 without a right answer) -> its ring;
//                overall = mean of the rates above 0, shown truncated ("82%");
//                solved tasks; play time "mm:ss" (minutes padded to two digits, "125:00")
//   every frame  the play time again
//   reset        GameManager::RestartSave(), then SetValues()
//   back         ReturnToMainMenu(): screen 0
// The counters are the letters driver's (GameManager), which the progress file keeps.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace letters {

class GameManager;
class RadialProgressBar;

class ProgressTracker : public engine::Component {
public:
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Text> _total;
    engine::Ref<engine::Text> _successPercentLabel;
    engine::Ref<engine::Text> _successPercent;
    engine::Ref<engine::Text> _playTimeLabel;
    engine::Ref<engine::Text> _playTime;
    engine::Ref<engine::Text> _tasksClearedLabel;
    engine::Ref<engine::Text> _tasksCleared;
    engine::Ref<engine::Text> _letterRecognitionLabel;
    engine::Ref<RadialProgressBar> _letterRecognitionBar;
    engine::Ref<engine::Text> _spellingLabel;
    engine::Ref<RadialProgressBar> _spellingBar;
    engine::Ref<engine::Text> _memoryGamesLabel;
    engine::Ref<RadialProgressBar> _memoryGamesBar;
    engine::Ref<engine::Text> _resetButtonLabel;

    void SetValues();
    void ReturnToMainMenu();
    void ResetSaveData();

    // The success rate of a category in percent, 0..100; 0 without a right answer.
    static double SuccessRate(int correct, int mistakes);
    // "mm:ss" of whole seconds, the minutes padded to at least two digits.
    static std::string FormatPlayTime(double seconds);

    void Start() override;
    void Update() override;

private:
    void ShowPlayTime();
};

}  // namespace letters
