#pragma once
// The end-of-round panel of the numbers game: the shared score screen (core/RoundScoreScreen.h)
// with stars, praise of the section "Numberloop" ("WAYTOGO", "CLEVER", "FANTASTIC", "AMAIZING"),
// the game music "bgmusic" back on continue; the driver's score runs over the whole game, so the
// percentage describes every round played so far.
//
//   NumberloopGameManager::EndRound        -> ChangeActiveState(true): score music, the game's
//                                             percentage so far, praise, 0-3 stars 0.5 s apart,
//                                             thumbs-up
//   continue button                        -> OnContinueButtonPressed -> StartNextRound
//   NumberloopGameManager::StartNextRound  -> ChangeActiveState(false): game music, stars hidden

#include "core/RoundScoreScreen.h"

namespace numbers {

class NumberloopScoreScreen : public core::RoundScoreScreen {
public:
    NumberloopScoreScreen();

    // The layout's names for the shared screen's awards and praise.
    std::vector<engine::Ref<engine::GameObject>>& stars = awards;
    engine::Ref<engine::Text>& starLabel = awardLabel;

    struct Result {
        int percent;
        const char* praiseKey;
        int stars;
    };
    static Result Rate(int roundScore, int mistakeCount);
};

}  // namespace numbers
