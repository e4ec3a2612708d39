// The count task on its real layout: the amounts and numbers both round rows draw, the range
// checks, the count-along that comes before the burst, and a wrong tap's marker.

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "numbers/tasks/CountTask.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/WrongChoiceLight.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace numbers_tests {
namespace {

// Starts the task through its named initializer. The range is half open: min can be drawn and max
// cannot, so 3 to 6 gives the numbers 3, 4 and 5.
numbers::CountTask& StartCount(NumbersWorld& world, int min, int max, bool testMode = true) {
    return world.Start<numbers::CountTask>("Tasks/CountTask", "InitializeCountTask", {{"min", min}, {"max", max}},
                                           testMode);
}

// An empty name stands for a missing image or sprite, so that comparisons fail with readable text.
std::string SpriteName(const engine::Image* image) { return image && image->sprite ? image->sprite->name : ""; }

// The set is used in both directions: no round may show an amount outside it, and after the last
// round each of its amounts must have been seen.
struct RowCase {
    int min, max;
    std::set<int> amounts;  // every amount the row may show
};

class CountRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(CountRows, DrawsAmountsWithPicturesAndThreeDifferentNumbersOneRight) {
    const auto& c = GetParam();
    NumbersWorld world;
    std::set<int> seen;
    // The random source is not seeded again between rounds, so the sixty tasks continue one
    // sequence and can differ from each other.
    for (int round = 0; round < 60; ++round) {
        auto& task = StartCount(world, c.min, c.max);
        const int amount = task.correctAmount();
        seen.insert(amount);
        ASSERT_TRUE(c.amounts.count(amount)) << amount;

        ASSERT_NE(task.countedObjects(), nullptr);
        // The group that is shown must have one image for each thing to count, since its size is
        // what the player counts.
        EXPECT_EQ(task.countedObjects()->Images().size(), static_cast<std::size_t>(amount));
        EXPECT_TRUE(task.countedObjects()->gameObject().activeSelf());
        // A second active group would add its pictures to the count on screen, so the others must
        // be switched off.
        for (const auto& group : task.objectGroups)
            if (group.get() != task.countedObjects()) {
                EXPECT_FALSE(group->gameObject().activeSelf());
            }
        // The pictures in one group are of a single kind, the one the task says it drew.
        for (const auto& image : task.countedObjects()->Images())
            EXPECT_EQ(SpriteName(image.get()), numbers::CountTask::ObjectTypeName(task.kind()));

        std::set<int> numbers;
        int right = 0;
        for (auto* button : task.childButtons()) {
            numbers.insert(button->assignedNumber);
            EXPECT_GE(button->assignedNumber, c.min);
            // The upper bound is strict. In the row 3 to 6 this leaves exactly three numbers for
            // three buttons, so each must appear once.
            EXPECT_LT(button->assignedNumber, c.max);
            EXPECT_EQ(SpriteName(button->image.get()), "numberpink" + std::to_string(button->assignedNumber));
            if (button->correctChoice) {
                ++right;
                EXPECT_EQ(button->assignedNumber, amount);
                // The flag on the button and the task's own correctButton() must point to the same
                // button, as later tests tap the latter and skip the flagged one.
                EXPECT_EQ(button, task.correctButton());
            }
        }
        // Three entries mean that no number is offered twice; together with the single right
        // button this leaves one answer.
        EXPECT_EQ(numbers.size(), 3u);
        EXPECT_EQ(right, 1);
        task.gameObject().SetActive(false);
        world.engine().Destroy(&task.gameObject());
    }
    EXPECT_EQ(seen, c.amounts) << "every amount of the row comes up";
}

// In the row 1 to 5 the amounts are only 3 and 4, because smaller amounts have no group of
// pictures. The buttons may still carry 1 or 2 there.
INSTANTIATE_TEST_SUITE_P(RoundRows, CountRows,
                         ::testing::Values(RowCase{3, 6, {3, 4, 5}}, RowCase{5, 9, {5, 6, 7, 8}},
                                           RowCase{1, 5, {3, 4}}),
                         [](const auto& tested) {
                             return "From" + std::to_string(tested.param.min) + "To" + std::to_string(tested.param.max);
                         });

struct RangeCase {
    int min, max;
    const char* error;  // null: the range passes
};

class CountRanges : public ::testing::TestWithParam<RangeCase> {};

// Calls InitializeCountTask directly on the component, so the range check is tested apart from the
// lookup by name and the start of the task.
TEST_P(CountRanges, ChecksTheRangeByTheRuleItsMessageStates) {
    const auto& c = GetParam();
    NumbersWorld world;
    auto* object = world->Instantiate("Tasks/CountTask", &world.canvas());
    auto& task = *object->GetComponent<numbers::CountTask>();
    if (!c.error) {
        EXPECT_NO_THROW(task.InitializeCountTask(c.min, c.max));
        // This matters for ranges that begin lower, such as 0 to 6 and 1 to 4, where a plain draw
        // could give an amount below 3.
        EXPECT_GE(task.correctAmount(), 3) << "only amounts with a picture group";
        return;
    }
    try {
        task.InitializeCountTask(c.min, c.max);
        // Reached only if the call did not throw. Another type of exception is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "no error for " << c.min << ".." << c.max;
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), c.error);
    }
}

constexpr const char* kTooNarrow = "Minimum value cannot equal or be more than two less than maximum value.";

// A range has to be at least three wide: 3 to 5 is refused and 1 to 4 passes. The row -4 to 3
// looks wide enough, but a minimum below 1 is raised to 1, and 1 to 3 is only two wide.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CountRanges,
    ::testing::Values(RangeCase{3, 4, kTooNarrow}, RangeCase{3, 5, kTooNarrow}, RangeCase{6, 6, kTooNarrow},
                      RangeCase{-4, 3, kTooNarrow}, RangeCase{0, 6, nullptr}, RangeCase{1, 4, nullptr},
                      RangeCase{7, 14, nullptr}),
    [](const auto& tested) {
        // A test name may not contain a minus sign, so -4 is written as "Minus4".
        const auto name = [](int n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); };
        return "From" + name(tested.param.min) + "To" + name(tested.param.max);
    });

// The minimum of 0 is raised to 1 while the maximum stays as given.
TEST(CountTask, ClampedRangeStartsAtOne) {
    NumbersWorld world;
    auto& task = StartCount(world, 0, 6);
    EXPECT_EQ(task.min(), 1);
    EXPECT_EQ(task.max(), 6);
}

TEST(CountTask, CountsAlongOneClipAfterTheOtherBeforeTheBurst) {
    NumbersWorld world;
    auto& task = StartCount(world, 3, 6);
    const int amount = task.correctAmount();
    auto& player = *task.audioSource;
    // The right tap does not solve the task at once; it starts the count, and the points come
    // after the last number.
    world.Tap(task.correctButton()->gameObject());
    ASSERT_TRUE(task.counting());

    // A wrong button tapped during the count does nothing.
    for (auto* button : task.childButtons())
        if (!button->correctChoice) world.Tap(button->gameObject());
    EXPECT_EQ(task.mistakeCount(), 0);

    std::vector<std::string> heard;
    std::vector<const engine::AudioClip*> numbers;
    // The clips are fetched once up front. The clip for n is at index n - 1, the same offset as
    // the picture of the n-th object.
    for (int n = 1; n <= amount; ++n) numbers.push_back(world.Voice(numbers::NumberName(n)));
    // Ends when the task switches itself off. The limit of 1200 frames, twenty seconds at sixty
    // frames a second, makes a count that never finishes fail the test and not hang it.
    for (int frame = 0; frame < 60 * 20 && task.gameObject().activeSelf(); ++frame) {
        // Looks each frame for the clip that is playing. A clip lasts many frames, so it is noted
        // only when it differs from the last one heard; a number that came back after another
        // would be noted again and break the comparison below.
        for (int n = 1; n <= amount; ++n)
            if (NumbersWorld::Speaks(player, numbers[static_cast<std::size_t>(n - 1)]) &&
                (heard.empty() || heard.back() != std::to_string(n))) {
                heard.push_back(std::to_string(n));
                // The picture that is counted shows its number; the next is still food.
                const auto& images = task.countedObjects()->Images();
                EXPECT_EQ(SpriteName(images[static_cast<std::size_t>(n - 1)].get()), "numberpink" + std::to_string(n));
                // The last picture has no successor, and without this condition the index would
                // run past the end of the images.
                if (n < amount) {
                    EXPECT_EQ(SpriteName(images[static_cast<std::size_t>(n)].get()),
                              numbers::CountTask::ObjectTypeName(task.kind()));
                }
                EXPECT_FALSE(task.pointsGiven()) << "solved while still counting";
            }
        world.world.Frame();
    }
    std::vector<std::string> expected;
    for (int n = 1; n <= amount; ++n) expected.push_back(std::to_string(n));
    // Compares order as well as content: for an amount of 3 it must be exactly 1, 2, 3, with
    // nothing skipped or repeated.
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(task.pointsGiven());
    EXPECT_EQ(world.driver().RoundScore, 4);
    const auto* burst = task.correctButton();
    // The burst leaves the button without a sprite and fully transparent.
    EXPECT_EQ(burst->image->sprite, nullptr);
    EXPECT_FLOAT_EQ(burst->image->color.a, 0);
}

TEST(CountTask, AWrongTapCountsAMistakeAndShowsTheMarkerUntilItsAnimationEnds) {
    NumbersWorld world;
    auto& task = StartCount(world, 5, 9);
    numbers::CountButton* wrong = nullptr;
    // The loop does not stop at the first match, so the last wrong button is the one tapped; any
    // wrong one would do.
    for (auto* button : task.childButtons())
        if (!button->correctChoice) wrong = button;
    ASSERT_NE(wrong, nullptr);
    world.Tap(wrong->gameObject());
    EXPECT_EQ(task.mistakeCount(), 1);
    EXPECT_EQ(world.driver().MistakeCount, 1);
    auto& marker = *task.wrongChoiceLight;
    ASSERT_TRUE(marker.gameObject().activeSelf());
    // Allows half a unit of difference on each axis, as the marker need only sit on the button and
    // not match its position exactly.
    EXPECT_NEAR(marker.transform().position().x, wrong->transform().position().x, 0.5f);
    EXPECT_NEAR(marker.transform().position().y, wrong->transform().position().y, 0.5f);

    // While the marker plays, no button takes a tap.
    world.Tap(task.correctButton()->gameObject());
    EXPECT_FALSE(task.counting());
    // Waits for the marker's own length plus a small margin, so the test keeps working if the
    // animation is made longer or shorter.
    world.world.Seconds(marker.AnimationLength() + 0.1);
    EXPECT_FALSE(marker.gameObject().activeSelf());
    // The same tap that was ignored before now starts the count, which shows that the marker was
    // what held it back.
    world.Tap(task.correctButton()->gameObject());
    EXPECT_TRUE(task.counting());
}

}  // namespace
}  // namespace numbers_tests
