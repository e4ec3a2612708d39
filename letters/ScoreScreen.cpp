/*
 * Sets up the shared score screen with one style constant, which the constructor and the static
 * Rate both use, so both follow the same settings.
 */
#include "letters/ScoreScreen.h"

#include "letters/GameManager.h"

namespace letters {
namespace {

// The driver comes from a function, so it is looked up at call time.
const core::ScoreScreenStyle kStyle{
    [] { return static_cast<core::RoundDriver*>(GameManager::Instance()); },
    "Letterloop",
    {"WAYTOGO", "CLEVER", "FANTASTIC", "AMAZING"},
    "numberloop2",
    true,
};

}  // namespace

ScoreScreen::ScoreScreen() : RoundScoreScreen(kStyle) {}

ScoreScreen::Result ScoreScreen::Rate(int roundScore, int mistakeCount) {
    const auto rating = RoundScoreScreen::Rate(kStyle, roundScore, mistakeCount);
    return {rating.percent, rating.praiseKey, rating.awards};
}

}  // namespace letters
