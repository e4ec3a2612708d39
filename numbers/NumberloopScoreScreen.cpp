/*
 * Ties the shared score screen to the numbers game through one style record, which serves both the
 * live panel and the static Rate.
 */
#include "numbers/NumberloopScoreScreen.h"

#include "numbers/NumberloopGameManager.h"

namespace numbers {
namespace {

// The lambda puts off Instance() until the driver is needed, instead of creating one while this
// constant is initialised.
const core::ScoreScreenStyle kStyle{
    [] { return static_cast<core::RoundDriver*>(NumberloopGameManager::Instance()); },
    "Numberloop",
    {"WAYTOGO", "CLEVER", "FANTASTIC", "AMAIZING"},
    "bgmusic",
    false,
};

}  // namespace

NumberloopScoreScreen::NumberloopScoreScreen() : RoundScoreScreen(kStyle) {}

NumberloopScoreScreen::Result NumberloopScoreScreen::Rate(int roundScore, int mistakeCount) {
    const auto rating = RoundScoreScreen::Rate(kStyle, roundScore, mistakeCount);
    return {rating.percent, rating.praiseKey, rating.awards};
}

}  // namespace numbers
