// The calculation task on its real layout: the operands of every round row, parameters that
// hold no equation, drops on the wrong slot, a wrong tile, and the equation read aloud before
// the task is solved.

#include "engine/io/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "numbers/tasks/Calculation.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/WrongChoiceLight.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace numbers_tests {
namespace {

// `min` is included and `max` is not. `missing` is 1 or 2 for an operand and 3 for the result.
numbers::TaskArguments Arguments(bool plus, int min, int max, int missing) {
    return {{"plusCalculation", plus}, {"min", min}, {"max", max}, {"missingItemIndex", missing}};
}

numbers::Calculation& StartCalculation(NumbersWorld& world, bool plus, int min, int max, int missing,
                                       bool testMode = true) {
    return world.Start<numbers::Calculation>("Tasks/CalculationTask", "InitializeCalculationTask",
                                             Arguments(plus, min, max, missing), testMode);
}

// Null when no tile carries the value, so callers assert on the result before they drag it.
numbers::VariableDrag* TileWith(numbers::Calculation& task, int value) {
    for (auto* tile : task.tiles())
        if (tile->GetValue() == value) return tile;
    return nullptr;
}

// Any index other than 1 or 2 means the result, the same numbering the task takes as
// missingItemIndex.
int Missing(const numbers::Calculation& task, int index) {
    return index == 1 ? task.variable1() : index == 2 ? task.variable2() : task.variable3();
}

// One round row with the operands it may produce. `firsts` can be smaller than the range from min
// to max, because some first operands leave no second one that fits.
struct RowCase {
    bool plus;
    int min, max, missing;
    std::set<int> firsts;  // every first operand the row may draw
};

class CalculationRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(CalculationRows, OperandsInRangeAndThreeDifferentTilesWithOneRight) {
    const auto& c = GetParam();
    NumbersWorld world;
    std::set<int> firsts;
    // Eighty deals give each allowed first operand, eight at the most, ample chance to be drawn,
    // which the comparison at the end depends on.
    for (int round = 0; round < 80; ++round) {
        auto& task = StartCalculation(world, c.plus, c.min, c.max, c.missing);
        const int a = task.variable1(), b = task.variable2(), result = task.variable3();
        firsts.insert(a);
        if (c.plus) {
            // The sum must stay a single digit, which ties the operands together: in the row from
            // 2 to 6 a first operand of 5 can go with 4, giving 9, but not with 5.
            EXPECT_GE(b, c.min);
            EXPECT_LT(b, c.max);
            EXPECT_EQ(result, a + b);
            EXPECT_LE(result, 9);
        } else {
            // The second operand is at least min and below the first, so the result is never under
            // 1. In the row from 3 to 6 a first operand of 3 would leave nothing to take away,
            // hence the expected {4, 5}.
            EXPECT_GE(b, c.min);
            EXPECT_LT(b, a);
            EXPECT_EQ(result, a - b);
        }
        EXPECT_EQ(task.emptySlot()->drop, true);
        int open = 0;
        // `drop` is true just for the slot that accepts a tile, so the sum counts the open slots.
        for (auto* slot : {task.firstVariable.get(), task.secondVariable.get(), task.thirdVariable.get()}) open += slot->drop;
        EXPECT_EQ(open, 1);
        const int missing = Missing(task, c.missing);
        EXPECT_EQ(task.emptySlot()->GetValue(), missing);

        std::set<int> tiles;
        int right = 0;
        for (auto* tile : task.tiles()) {
            tiles.insert(tile->GetValue());
            EXPECT_GE(tile->GetValue(), 1);
            EXPECT_LE(tile->GetValue(), 9);
            // One tile must carry the missing value; with three different values on three tiles,
            // the other two are then wrong answers.
            right += tile->GetValue() == missing;
            EXPECT_EQ(tile->image->sprite->name, "numberpink" + std::to_string(tile->GetValue()));
        }
        EXPECT_EQ(tiles.size(), 3u);
        EXPECT_EQ(right, 1);
        world.engine().Destroy(&task.gameObject());
        world.world.Frame();
    }
    // Equality works both ways: it fails on an operand outside the row and on an allowed one that
    // was not drawn.
    EXPECT_EQ(firsts, c.firsts);
}

INSTANTIATE_TEST_SUITE_P(
    RoundRows, CalculationRows,
    ::testing::Values(RowCase{true, 2, 6, 2, {2, 3, 4, 5}}, RowCase{false, 3, 6, 1, {4, 5}},
                      RowCase{true, 1, 9, 1, {1, 2, 3, 4, 5, 6, 7, 8}}, RowCase{false, 1, 5, 2, {2, 3, 4}},
                      RowCase{true, 3, 7, 1, {3, 4, 5, 6}}, RowCase{false, 1, 9, 1, {2, 3, 4, 5, 6, 7, 8}}),
    [](const auto& tested) {
        const auto& p = tested.param;
        return std::string(p.plus ? "Plus" : "Minus") + std::to_string(p.min) + "To" + std::to_string(p.max) +
               "Missing" + std::to_string(p.missing);
    });

// Parameters that can't be used as given, for which the task has to choose another range.
struct ImpossibleCase {
    bool plus;
    int min, max;
};

class CalculationImpossible : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(CalculationImpossible, MovesToARangeThatHoldsASpokenEquationWithOneLine) {
    const auto& c = GetParam();
    NumbersWorld world;
    for (int round = 0; round < 20; ++round) {
        auto& task = StartCalculation(world, c.plus, c.min, c.max, 3);
        if (round == 0) {
            // The log is flushed before it is read, so that the line has arrived. Only the first
            // round is counted, as later tasks may add lines of their own.
            engine::Log::Flush();
            EXPECT_EQ(world.log.Count("Calculation:"), 1u) << "one line for the task built";
        }
        // All three numbers must lie from 1 to 9, whatever range was asked for.
        for (int value : {task.variable1(), task.variable2(), task.variable3()}) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 9);
        }
        EXPECT_EQ(task.variable3(), c.plus ? task.variable1() + task.variable2() : task.variable1() - task.variable2());
        world.engine().Destroy(&task.gameObject());
        world.world.Frame();
    }
}

// Plus from 5 to 9 starts at 5 + 5 = 10, beyond one digit. Minus from 4 to 5 or from 9 to 10 holds
// a single number and so no smaller one to subtract. The two ranges that begin at 0 include a
// number below the 1 to 9 the test demands.
INSTANTIATE_TEST_SUITE_P(Parameters, CalculationImpossible,
                         ::testing::Values(ImpossibleCase{true, 5, 9}, ImpossibleCase{true, 0, 3},
                                           ImpossibleCase{false, 4, 5}, ImpossibleCase{false, 0, 2},
                                           ImpossibleCase{false, 9, 10}),
                         [](const auto& tested) {
                             const auto& p = tested.param;
                             return std::string(p.plus ? "Plus" : "Minus") + std::to_string(p.min) + "To" +
                                    std::to_string(p.max);
                         });

TEST(Calculation, ADropOnAFilledSlotChangesNothing) {
    NumbersWorld world;
    auto& task = StartCalculation(world, true, 2, 6, 2);
    // The tile is the right answer for the open second slot but is dropped on the first, so
    // nothing except the target makes the drop fail.
    auto* tile = TileWith(task, task.variable2());
    ASSERT_NE(tile, nullptr);
    const auto firstSprite = task.firstVariable->image->sprite;
    world.Drag(tile->gameObject(), task.firstVariable->gameObject());
    // Long enough for the tile to fly back before its state is checked.
    world.world.Seconds(0.6);
    EXPECT_EQ(task.firstVariable->image->sprite, firstSprite);
    EXPECT_FALSE(task.solved());
    EXPECT_EQ(task.mistakeCount(), 0);
    EXPECT_TRUE(tile->gameObject().activeSelf());
    EXPECT_FALSE(tile->Ghost()->gameObject().activeSelf()) << "the tile flew home";
}

// A wrong tile here counts for the task and for the driver's round, and input stays blocked until
// the marker's animation is over; only then does the tile fly home.
TEST(Calculation, AWrongTileWaitsOverTheSlotWithTheMarkerAndBlocksInput) {
    NumbersWorld world;
    auto& task = StartCalculation(world, false, 3, 6, 1);
    numbers::VariableDrag* wrong = nullptr;
    for (auto* tile : task.tiles())
        if (tile->GetValue() != task.variable1()) wrong = tile;
    ASSERT_NE(wrong, nullptr);
    auto& slot = *task.emptySlot();
    world.Drag(wrong->gameObject(), slot.gameObject());
    EXPECT_EQ(task.mistakeCount(), 1);
    EXPECT_EQ(world.driver().MistakeCount, 1);
    auto& marker = *task.wrongChoiceLight;
    EXPECT_TRUE(marker.gameObject().activeSelf());
    EXPECT_TRUE(task.touchBlocker->activeSelf());
    world.world.Seconds(0.6);
    EXPECT_NEAR(wrong->Ghost()->transform().position().x, slot.transform().position().x, 0.5f)
        << "the tile waits over the slot";
    EXPECT_FALSE(slot.filled());

    // The wait is taken from the marker itself, so the test follows a change in the animation's
    // length.
    world.world.Seconds(marker.AnimationLength());
    EXPECT_FALSE(marker.gameObject().activeSelf());
    EXPECT_FALSE(task.touchBlocker->activeSelf());
    // The flight home starts after the marker has gone and needs a wait of its own.
    world.world.Seconds(0.6);
    EXPECT_FALSE(wrong->Ghost()->gameObject().activeSelf()) << "home again";
    EXPECT_TRUE(wrong->image->enabled());
}

TEST(Calculation, ReadsTheEquationInOrderBeforeTheTaskIsSolved) {
    NumbersWorld world;
    auto& task = StartCalculation(world, false, 1, 9, 3);
    // The expected words, one clip each: for 5 - 2 = 3 they are five, minus, two, equals, three.
    const std::vector<std::string> words{std::string(numbers::NumberName(task.variable1())), "minus",
                                         std::string(numbers::NumberName(task.variable2())), "equals",
                                         std::string(numbers::NumberName(task.variable3()))};
    auto* right = TileWith(task, task.variable3());
    ASSERT_NE(right, nullptr);
    auto& slot = *task.emptySlot();
    // Kept from before the drop, as the size to which the bounce is compared.
    const float width = slot.transform().size.x;
    // Instruction and equation are both looked for on the task's audio source, so the first has to
    // finish before listening begins.
    world.world.Seconds(6);  // the instruction is over
    world.Drag(right->gameObject(), slot.gameObject());
    EXPECT_TRUE(slot.filled());
    EXPECT_FALSE(right->gameObject().activeSelf());

    std::vector<std::string> heard;
    float largest = width;
    // Runs until the task switches itself off, with a frame limit so that a task that never ends
    // can't hang the test.
    for (int frame = 0; frame < 60 * 20 && task.gameObject().activeSelf(); ++frame) {
        for (const auto& word : words)
            if (NumbersWorld::Speaks(*task.audioSource, world.Voice(word)) && (heard.empty() || heard.back() != word)) {
                // A clip plays over many frames, so a word is added only when it differs from the
                // last one heard. Points given while words are still being read would fail the
                // check below.
                heard.push_back(word);
                EXPECT_FALSE(task.pointsGiven()) << "solved before " << word;
            }
        // The bounce is over before the loop ends, so its peak has to be collected frame by frame.
        largest = std::max(largest, slot.transform().size.x);
        world.world.Frame();
    }
    // Consecutive equal words (3 - ... = 3) are heard as one run, so compare without repeats.
    std::vector<std::string> expected;
    for (const auto& word : words)
        if (expected.empty() || expected.back() != word) expected.push_back(word);
    // The lists must match in full, so a word left out, added or read out of order fails.
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(task.pointsGiven());
    // The slot grows to 1.1 times its width; the tolerance of 1 allows for a peak that falls
    // between two frames.
    EXPECT_NEAR(largest, width * 1.1f, 1.0f) << "the slot bounced";
    EXPECT_FLOAT_EQ(slot.transform().size.x, width) << "and came back to its size";
}

}  // namespace
}  // namespace numbers_tests
