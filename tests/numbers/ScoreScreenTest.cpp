// The numbers score screen: the percentage and praise table, the stars one after another, the
// music, and a second showing that starts without stars.

#include "numbers/NumberloopScoreScreen.h"
#include "tests/numbers/RoundWorld.h"

#include "core/AudioManager.h"

#include <gtest/gtest.h>

namespace numbers_tests {
namespace {

// Checks the rating as a pure calculation from points and mistakes, then watches the real screen
// show its result over simulated time. The rows of the table need no world; the screen test plays
// a flawless round, counts the stars as they appear, and continues into a second round to see
// stars and music reset. Its waits build on the 0.8 s that PlayRound lets pass after the drop.
struct RateCase {
    int points;
    int mistakes;
    int percent;
    const char* praise;
    int stars;
};

class ScoreRating : public ::testing::TestWithParam<RateCase> {};

TEST_P(ScoreRating, GivesThePercentagePraiseAndStars) {
    const auto& c = GetParam();
    const auto result = numbers::NumberloopScoreScreen::Rate(c.points, c.mistakes);
    EXPECT_EQ(result.percent, c.percent);
    EXPECT_STREQ(result.praiseKey, c.praise);
    EXPECT_EQ(result.stars, c.stars);
}

// The percentage is (points - mistakes) / points, rounded down: 41 of 44 gives 93. The pairs 50
// and 51, and 75 and 76, sit on either side of a praise limit. No points at all, or more mistakes
// than points as in 4 and 9, must give 0 rather than a division by zero or a negative rate.
INSTANTIATE_TEST_SUITE_P(Table, ScoreRating,
                         ::testing::Values(RateCase{44, 3, 93, "AMAIZING", 3}, RateCase{44, 11, 75, "CLEVER", 1},
                                           RateCase{100, 24, 76, "FANTASTIC", 2}, RateCase{100, 50, 50, "WAYTOGO", 0},
                                           RateCase{100, 49, 51, "CLEVER", 1}, RateCase{44, 44, 0, "WAYTOGO", 0},
                                           RateCase{0, 0, 0, "WAYTOGO", 0}, RateCase{4, 9, 0, "WAYTOGO", 0}),
                         [](const auto& tested) { return std::to_string(tested.param.percent) + "Percent" + std::to_string(tested.param.points); });

TEST(NumberloopScoreScreen, ShowsTheStarsHalfASecondApartAndStartsAgainWithout) {
    RoundWorld world;
    world.StartGame();
    world.PlayRound();
    auto& screen = world.scoreScreen();
    ASSERT_TRUE(world.ScoreScreenShown());
    EXPECT_EQ(screen.scorePercent->text, "100%");
    EXPECT_EQ(screen.starLabel->text, "Amazing!");
    const auto shownStars = [&] {
        int n = 0;
        for (const auto& star : screen.stars) n += star->activeSelf() ? 1 : 0;
        return n;
    };
    // 0.75 s after the drop the screen came up with its first star; the others follow.
    world.world.Seconds(0.45);
    // PlayRound's 0.8 s plus 0.45 s is 1.25 s after the drop, when the second star is due; the
    // third follows at 1.75 s.
    EXPECT_EQ(shownStars(), 2);
    world.world.Seconds(0.5);
    EXPECT_EQ(shownStars(), 3);
    auto* music = world.driver().audioManager()->audioSource.get();
    EXPECT_EQ(music->clip(), world.driver().audioManager()->GetMusic("scoreBgMusic"));
    EXPECT_EQ(screen.tobbuAnimator->currentStateName(), "ThumbsUp");

    world.Continue();
    // The same screen object serves every round, so stars left active here would show at once the
    // next time.
    EXPECT_EQ(shownStars(), 0);
    EXPECT_EQ(music->clip(), world.driver().audioManager()->GetMusic("bgmusic"));
    EXPECT_TRUE(music->isPlaying());
    world.PlayRound();
    EXPECT_EQ(shownStars(), 1) << "the second showing adds them one by one again";
}

}  // namespace
}  // namespace numbers_tests
