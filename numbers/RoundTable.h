#pragma once
// The number tasks of a round before its closing station, by difficulty and by the after-reward
// choice. Each entry names the task's template, the initialiser the driver calls on it with its
// parameters, and how many consecutive tasks get those parameters (each draws its own content).

#include "core/Enums.h"
#include "numbers/TaskArguments.h"

#include <string_view>
#include <vector>

namespace numbers {

// Template paths of the task classes.
inline constexpr std::string_view kCompareTask = "Tasks/CompareTask";
inline constexpr std::string_view kCountTask = "Tasks/CountTask";
inline constexpr std::string_view kCalculationTask = "Tasks/CalculationTask";
inline constexpr std::string_view kArrangeTask = "Tasks/ArrangeTask";
inline constexpr std::string_view kBalloonTapTask = "Tasks/BiggestNumberTask";
inline constexpr std::string_view kPairsTask = "Tasks/PairsTask";
inline constexpr std::string_view kPuzzleTask = "Tasks/PuzzleTask";
inline constexpr std::string_view kStation = "Tasks/Station";

struct RoundEntry {
    std::string_view templatePath;
    std::string_view initializer;
    TaskArguments arguments;
    int count = 1;
    friend bool operator==(const RoundEntry&, const RoundEntry&) = default;
};

// Empty for a difficulty outside Easy, Medium and Hard (the round is then the station alone).
const std::vector<RoundEntry>& RoundTable(quarn::enums::GameDifficulty difficulty, bool afterReward);

}  // namespace numbers
