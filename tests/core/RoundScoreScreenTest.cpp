// The shared score screen's rating: the percentage in 64 bits (the same as in 32 wherever 32 do
// not overflow, and right where they would), the clamp, and the style's praise keys per award.

#include "core/RoundScoreScreen.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

const core::ScoreScreenStyle kStyle{[]() -> core::RoundDriver* { return nullptr; }, "Test", {"NONE", "ONE", "TWO", "THREE"},
                                    "music", false};

struct RatingCase {
    int points;
    int mistakes;
    int percent;
    std::string praise;
    int awards;
};

class RoundScoreRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RoundScoreRating, GivesThePercentageAndTheStylesPraise) {
    const auto& c = GetParam();
    const auto rating = core::RoundScoreScreen::Rate(kStyle, c.points, c.mistakes);
    EXPECT_EQ(rating.percent, c.percent);
    EXPECT_EQ(rating.praiseKey, c.praise);
    EXPECT_EQ(rating.awards, c.awards);
}

constexpr int kMax = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    Table, RoundScoreRating,
    ::testing::Values(RatingCase{40, 0, 100, "THREE", 3}, RatingCase{40, 5, 87, "TWO", 2}, RatingCase{40, 10, 75, "ONE", 1},
                      RatingCase{40, 20, 50, "NONE", 0}, RatingCase{0, 0, 0, "NONE", 0}, RatingCase{8, 12, 0, "NONE", 0},
                      // (points - mistakes) * 100 is past the 32-bit range here.
                      RatingCase{kMax, 0, 100, "THREE", 3}, RatingCase{kMax, kMax / 4, 75, "ONE", 1},
                      RatingCase{kMax, kMax, 0, "NONE", 0}));

}  // namespace
