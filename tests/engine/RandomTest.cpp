/*
 * Checks the random source through its two Range forms and its seed. The integer form leaves out
 * its top end, while the real form may reach both. Fixed seeds make each run draw the same
 * numbers, so the checks on many draws do not pass or fail by chance.
 */
#include "engine/scene/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(Random, IntegerTopIsExclusiveAndEqualEndsGiveThatValue) {
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(1, 4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, RealRangeStaysInsideBothEnds) {
    engine::Random random(7);
    // The bounds start crossed over, so the first draw already moves them to real values.
    float low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(0.f, 1.f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0.f);
    EXPECT_LE(high, 1.f);
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(2.f, 2.f), 2.f);
}

TEST(Random, ASeedReplaysARun) {
    engine::Random a(42), b(42);
    std::vector<int> first, second;
    for (int i = 0; i < 50; ++i) first.push_back(a.Range(0, 1000));
    for (int i = 0; i < 50; ++i) second.push_back(b.Range(0, 1000));
    EXPECT_EQ(first, second);
    b.Seed(43);
    std::vector<int> third;
    for (int i = 0; i < 50; ++i) third.push_back(b.Range(0, 1000));
    EXPECT_NE(first, third);
}

}  // namespace
