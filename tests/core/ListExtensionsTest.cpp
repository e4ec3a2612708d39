/*
 * Checks the shuffle and random-pick helpers in two ways: by replaying them on a second generator
 * with the same seed, and by counting results over many runs. Both helpers keep their generator in
 * shared static state, so a test that compares or counts draws seeds it first; otherwise the
 * outcome would depend on what ran before.
 */
#include "core/ArrayExtensions.h"
#include "core/ListExtensions.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

using core::ArrayExtensions;
using core::ListExtensions;

namespace {

// The shuffle replayed on a generator of the same kind: k drawn from 0..n-1 before n shrinks.
std::vector<int> ReferenceShuffle(std::vector<int> list, engine::Random& rng) {
    // Each round settles the last open place. From {1, 2, 3} with n = 3 and a draw of k = 0, the
    // swap gives {3, 2, 1}; the next draw is from 0..1 only. A draw of k = 2 would swap the last
    // element with itself.
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = rng.Next(n);
        n--;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
    return list;
}

TEST(ListExtensions, ShuffleDrawsExactlyNMinusOneNumbersAndKeepsTheElements) {
    // Sizes 0 and 1 never enter the replay's loop, so the shuffle must draw nothing for them.
    for (const int n : {0, 1, 2, 3, 7, 26}) {
        constexpr std::uint64_t seed = 2024;
        std::vector<int> list(static_cast<std::size_t>(n));
        std::iota(list.begin(), list.end(), 1);
        ListExtensions::Seed(seed);
        auto shuffled = list;
        ListExtensions::Shuffle(shuffled);

        engine::Random reference(seed);
        EXPECT_EQ(shuffled, ReferenceShuffle(list, reference)) << n;
        // The next number of both streams agrees only if the shuffle drew as many as the replay.
        EXPECT_EQ(ListExtensions::rng().Next(1 << 30), reference.Next(1 << 30)) << n << " elements";
        auto sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, list) << n;
    }
}

TEST(ListExtensions, ShuffleMovesElementsAcrossManyRuns) {
    ListExtensions::Seed(7);
    std::array<std::array<int, 4>, 4> seen{};  // seen[value][position]
    for (int run = 0; run < 4000; ++run) {
        std::vector<int> list{0, 1, 2, 3};
        ListExtensions::Shuffle(list);
        for (std::size_t p = 0; p < list.size(); ++p) ++seen[static_cast<std::size_t>(list[p])][p];
    }
    // 4000 runs over 4 positions give 1000 on average for each value at each position.
    for (const auto& row : seen)
        for (const int count : row) EXPECT_NEAR(count, 1000, 120);
}

TEST(ListExtensions, GetRandomItemPicksEachIndexAboutEquallyOften) {
    ListExtensions::Seed(11);
    const std::vector<char> list{'a', 'b', 'c'};
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) ++counts[static_cast<std::size_t>(ListExtensions::GetRandomItem(list) - 'a')];
    for (const int count : counts) EXPECT_NEAR(count, 10000, 400);

    ListExtensions::Seed(5);
    engine::Random reference(5);
    // Holds only if a pick takes exactly one number from 0..2.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ListExtensions::GetRandomItem(list), list[static_cast<std::size_t>(reference.Next(3))]);
}

TEST(ArrayExtensions, GetRandomItemUsesAGeneratorOfItsOwn) {
    const std::array<int, 5> array{10, 20, 30, 40, 50};
    ArrayExtensions::Seed(3);
    engine::Random reference(3);
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 50; ++i) {
        auto shuffled = list;
        ListExtensions::Shuffle(shuffled);  // draws of the list helper leave the array helper's alone
        // Each shuffle of six elements draws five numbers; on a shared generator they would shift
        // this sequence.
        EXPECT_EQ(ArrayExtensions::GetRandomItem(array), array[static_cast<std::size_t>(reference.Next(5))]);
    }
}

TEST(ListExtensions, AnEmptyListLogsAndGivesADefaultValue) {
    testing_support::LogCapture log;
    EXPECT_EQ(ListExtensions::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayExtensions::GetRandomItem(std::array<int, 0>{}), 0);
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
