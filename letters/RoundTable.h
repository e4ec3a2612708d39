#pragma once
// The tasks of a letters round before its closing shop, by difficulty and mode. Each entry is
// a task type, the inclusive value range handed to the option generator (1-1 for tasks that
// take no options) and how many consecutive tasks get those parameters (each draws its own).

#include "core/Enums.h"

#include <string_view>
#include <vector>

namespace letters {

struct RoundEntry {
    quarn::enums::LetterloopTaskType type;
    int min;
    int max;
    int count;
    friend bool operator==(const RoundEntry&, const RoundEntry&) = default;
};

// Empty for a difficulty outside Easy, Medium, Hard (the round is then the shop alone).
// `language` matters only for the Medium phonic touch-letter range (1-22 in Finnish).
std::vector<RoundEntry> RoundTable(quarn::enums::GameDifficulty difficulty, bool phonicMode, std::string_view language);

}  // namespace letters
