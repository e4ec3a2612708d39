#pragma once
// The end-of-round screen of the letters game: the shared score screen (core/RoundScoreScreen.h)
// with medals, praise of the section "Letterloop" ("WAYTOGO", "CLEVER", "FANTASTIC", "AMAZING"),
// the game music "numberloop2" back on continue, and the round's score reset once it is shown
// (GameManager::ResetRoundScore).
//
//   GameManager::EndRound          -> ChangeActiveState(true): score music, the round's
//                                     percentage, praise, 0-3 medals 0.5 s apart, thumbs-up,
//                                     round score reset
//   continue button                -> OnContinueButtonPressed -> GameManager::StartNextRound
//   GameManager::StartNextRound    -> ChangeActiveState(false): game music, medals hidden

#include "core/RoundScoreScreen.h"

namespace letters {

class ScoreScreen : public core::RoundScoreScreen {
public:
    ScoreScreen();

    // The layout's names for the shared screen's awards and praise.
    std::vector<engine::Ref<engine::GameObject>>& medals = awards;
    engine::Ref<engine::Text>& medalLabel = awardLabel;

    struct Result {
        int percent;
        const char* praiseKey;
        int medals;
    };
    static Result Rate(int roundScore, int mistakeCount);
};

}  // namespace letters
