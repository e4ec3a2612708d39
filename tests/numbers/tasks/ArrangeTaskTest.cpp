// The arrange task on its real layout: the objects form's pieces, slot order and prefilled
// slot; the pattern form's rules over many seeds (slots 0 and 1 filled, never gaps 2 and 5
// together, one gap at slot 5 for the Medium pattern, never two gaps of one shape); the reveal;
// drops that fill, a wrong drop that takes the fireworks but counts no round mistake, a drop
// where two slots overlap as one answer; and the end of the task.

#include "core/Draggable.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/ArrangeTask.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace numbers_tests {
namespace {

using numbers::ArrangeObject;
using numbers::ArrangeObjectSlot;
using numbers::ArrangeTask;
using Shapes = ArrangeTask::Shapes;

// Builds the task and calls Initialize directly, without the world's Start, for tests that look at
// the dealt state alone. It throws when the prefab is missing because a gtest ASSERT can't be used
// in a function that returns a value.
ArrangeTask& Build(NumbersWorld& world, std::string_view initializer, numbers::TaskArguments arguments) {
    auto* object = world->Instantiate("Tasks/ArrangeTask", &world.canvas());
    if (!object) throw std::runtime_error("no Tasks/ArrangeTask");
    auto& task = *object->GetComponent<ArrangeTask>();
    task.Initialize(initializer, arguments);
    return task;
}

// Returns with the reveal over, so the caller can drag pieces at once. A slot of -1 names no fixed
// gap and leaves the choice to the task's random draw.
ArrangeTask& StartPattern(NumbersWorld& world, int missing, bool repeat, int slot, bool testMode = true) {
    auto& task = world.Start<ArrangeTask>("Tasks/ArrangeTask", "InitializePatternTask",
                                          {{"missingItemAmount", missing},
                                           {"couldItemRepeat", repeat},
                                           {"predeterminedMissingSlotNumber", slot}},
                                          testMode);
    // The reveal lasts 4.75 s, so 4.8 s ends just after it.
    world.world.Seconds(4.8);  // the reveal
    return task;
}

// The indices come out in rising order, and callers rely on gaps[0] < gaps[1]. With slots 0, 1, 3
// and 5 filled the result is {2, 4}. A slot that has taken its piece is no longer a gap, so take
// the list before the first drop.
std::vector<int> Gaps(const ArrangeTask& task) {
    std::vector<int> gaps;
    const auto& slots = task.usedArrangeObjectSlots();
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (!slots[k]->CorrectValueSet()) gaps.push_back(static_cast<int>(k));
    return gaps;
}

// A shown piece whose value the slot takes (or, with fits false, one it does not).
ArrangeObject* PieceFor(const ArrangeTask& task, const ArrangeObjectSlot& slot, bool fits = true) {
    // Comparing the match with `fits` serves both searches in one condition. Hidden pieces are
    // passed over, since a piece that was used or whose slot was prefilled can't be dragged; the
    // result is null when no shown piece qualifies.
    for (const auto& piece : task.usedArrangeObjects())
        if (piece && piece->gameObject().activeInHierarchy() && (piece->Value == slot.value()) == fits) return piece.get();
    return nullptr;
}

// The order of used slots and pieces stays object1 to object4 even for big to small; what is
// reversed is where the slots stand on screen. That is why the values are checked by list index
// first and by position afterwards.
TEST(ArrangeTask, BigToSmallPiecesGoIntoAReversedRow) {
    NumbersWorld world;
    auto& task = world.Start<ArrangeTask>("Tasks/ArrangeTask", "InitializeArrangeObjectsTask",
                                          {{"useNumbers", 0}, {"askedAnswerAmount", 4}, {"bigToSmall", 1}});
    ASSERT_EQ(task.usedArrangeObjects().size(), 4u);
    ASSERT_EQ(task.usedArrangeObjectSlots().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(task.usedArrangeObjects()[static_cast<std::size_t>(i)]->Value, "object" + std::to_string(i + 1));
    // Used slot i wants value i + 1; the row reads from left to right.
    std::vector<const ArrangeObjectSlot*> row;
    for (const auto& slot : task.usedArrangeObjectSlots()) row.push_back(slot.get());
    // Sorting by world x gives the order the player sees, which the list's own order does not.
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
    EXPECT_EQ(row.front()->value(), "object4");
    EXPECT_EQ(row.back()->value(), "object1");
    EXPECT_EQ(task.taskDescription->text, world->localization().Get("ARRANGE_OBJECTS_BIG_TO_SMALL_TASK", "Numberloop"));
    ASSERT_NE(task.taskDescriptionAudio, nullptr);
    EXPECT_EQ(task.taskDescriptionAudio->name, "arrangepiecesbigtosmall_EN");
    // With four pieces asked for, the layout's five-piece set and its pattern slots must both stay
    // hidden.
    for (const auto& piece : task.fiveArrangeObjects) EXPECT_FALSE(piece->gameObject().activeSelf());
    for (const auto& slot : task.patternArrangeObjectSlots) EXPECT_FALSE(slot->gameObject().activeSelf());
}

// An amount above what the layout holds is brought down to five, and both lists follow the reduced
// amount: slot i and piece i carry numberpink1 to numberpink5.
TEST(ArrangeTask, SevenAskedAnswersAreFiveNumbersSmallToBig) {
    NumbersWorld world;
    auto& task = Build(world, "InitializeArrangeObjectsTask", {{"useNumbers", 1}, {"askedAnswerAmount", 7}, {"bigToSmall", 0}});
    EXPECT_EQ(task.askedAnswerAmount(), 5);
    ASSERT_EQ(task.usedArrangeObjectSlots().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(task.usedArrangeObjectSlots()[i]->value(), "numberpink" + std::to_string(i + 1));
        EXPECT_EQ(task.usedArrangeObjects()[i]->Value, "numberpink" + std::to_string(i + 1));
    }
    EXPECT_EQ(task.taskDescriptionAudio->name, "arrangenumberssmalltobig_EN");
}

TEST(ArrangeTask, ThePrefilledSlotHidesItsPiece) {
    NumbersWorld world;
    auto& task = Build(world, "InitializeArrangeObjectsTask", {{"useNumbers", 1}, {"askedAnswerAmount", 4}, {"bigToSmall", 0}});
    int filled = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const bool prefilled = task.usedArrangeObjectSlots()[i]->CorrectValueSet();
        filled += prefilled;
        // A prefilled slot already shows its answer, so the matching piece has nowhere to go and
        // must be off; the other pieces must be on. Slot i and piece i belong together, which lets
        // one index check both.
        EXPECT_EQ(task.usedArrangeObjects()[i]->gameObject().activeSelf(), !prefilled);
    }
    EXPECT_EQ(filled, task.prefilledAnswers);
}

// One set of arguments for InitializePatternTask; a slot of -1 stands for no predetermined gap.
struct PatternCase {
    int missing;
    bool repeat;
    int slot;
};

class PatternRules : public ::testing::TestWithParam<PatternCase> {};

// The seeds are fixed, so a failure can be repeated from the seed number in its message.
TEST_P(PatternRules, HoldOverManySeeds) {
    const auto& c = GetParam();
    NumbersWorld world;
    std::set<std::vector<int>> gapSets;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Initialize draws the pattern and its gaps, so the seed has to be set before Build.
        world->random().Seed(seed);
        auto& task = Build(world, "InitializePatternTask",
                           {{"missingItemAmount", c.missing}, {"couldItemRepeat", c.repeat}, {"predeterminedMissingSlotNumber", c.slot}});
        ASSERT_TRUE(task.isPatternTask());
        const auto& row = task.pattern();
        // The six slots hold a unit of three shapes twice, so slot k and slot k + 3 must match.
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(row[k], row[k + 3]) << "the unit comes twice";
        std::set<Shapes> inRow(row.begin(), row.end());
        std::set<std::string> offered;
        for (const auto& piece : task.usedArrangeObjects()) offered.insert(piece->Value);
        EXPECT_EQ(offered.size(), 3u) << "three different shapes are offered";
        // A repeating unit, such as A A B, has two different shapes, yet three are offered, so one
        // offered piece belongs nowhere in the row. Without repeats the row uses all three.
        EXPECT_EQ(inRow.size(), c.repeat ? 2u : 3u) << "seed " << seed;
        for (const auto shape : inRow) EXPECT_TRUE(offered.contains(ArrangeTask::ShapeName(shape))) << "seed " << seed;

        const auto gaps = Gaps(task);
        gapSets.insert(gaps);
        // The fixed slot counts just when a single item is missing. The case with 5 missing and
        // slot 3 takes the other branch: it must give two gaps, and slot 3 is not forced to be one
        // of them.
        if (c.missing == 1 && c.slot >= 0) {
            EXPECT_EQ(gaps, std::vector<int>{c.slot}) << "seed " << seed;
        } else {
            ASSERT_EQ(gaps.size(), 2u) << "seed " << seed;
            EXPECT_GE(gaps[0], 2) << "slots 0 and 1 stay filled";
            // Slots 2 and 5 hold the same shape in every pattern, as 5 = 2 + 3. A repeating unit
            // rules out more pairs: with A B A, slots 2 and 3 are both A, and the one offered A
            // could not fill both.
            EXPECT_FALSE(gaps[0] == 2 && gaps[1] == 5) << "seed " << seed;
            EXPECT_NE(row[static_cast<std::size_t>(gaps[0])], row[static_cast<std::size_t>(gaps[1])])
                << "each shape is offered once, so the gaps need two shapes (seed " << seed << ")";
        }
        // The finished task is removed and a frame is run before the next seed builds its own on
        // the same canvas.
        world->Destroy(&task.gameObject());
        world.world.Frame();
    }
    if (c.missing != 1) {
        // Slots 2 to 5 form six pairs, and leaving out 2 with 5 makes five, all of which must turn
        // up without repeats. With a repeat the unit decides: A B A allows 2-4, 3-4 and 4-5, while
        // A A B allows 2-3, 2-4, 3-5 and 4-5. Three is therefore a lower bound that holds for
        // whichever units are drawn.
        EXPECT_GE(gapSets.size(), c.repeat ? 3u : 5u) << "the allowed gap pairs all come up";
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternRules,
                         ::testing::Values(PatternCase{1, true, 5}, PatternCase{2, false, -1}, PatternCase{2, true, -1},
                                           PatternCase{5, false, 3}, PatternCase{1, false, 0}),
                         [](const auto& tested) {
                             // gtest takes only letters, digits and underscores in these names, so
                             // a slot of -1 is written as None: the second case becomes
                             // 2DistinctSlotNone.
                             return std::to_string(tested.param.missing) + (tested.param.repeat ? "Repeat" : "Distinct") + "Slot" +
                                    (tested.param.slot < 0 ? std::string("None") : std::to_string(tested.param.slot));
                         });

// The checks step along the reveal's schedule, each wait landing between two events, so a change
// to the interval or to the closing pause needs new waits here.
TEST(ArrangeTask, ThePatternRevealsSlotByItsShapeBeforeTheInstruction) {
    NumbersWorld world;
    auto& task = world.Start<ArrangeTask>("Tasks/ArrangeTask", "InitializePatternTask",
                                          {{"missingItemAmount", 1}, {"couldItemRepeat", 1}, {"predeterminedMissingSlotNumber", 5}});
    const auto& slots = task.usedArrangeObjectSlots();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_TRUE(task.touchBlocker->activeSelf()) << "input waits for the reveal";
    // Slot 0 is due at time 0, so it shows and speaks its shape at once, while slot 1 waits until
    // 0.75 s.
    EXPECT_TRUE(slots[0]->answerSprite->gameObject().activeSelf());
    EXPECT_FALSE(slots[1]->answerSprite->gameObject().activeSelf());
    EXPECT_TRUE(NumbersWorld::Speaks(*slots[0]->audioSource, slots[0]->shapeAudioClip()));
    EXPECT_EQ(slots[0]->shapeAudioClip()->name, std::string(ArrangeTask::ShapeName(task.pattern()[0])) + "_EN");
    // Slot 4 is due at 3.0 s and slot 5 at 3.75 s, so 3.6 s falls between them.
    world.world.Seconds(3.6);  // slot k shows 0.75 k seconds after the start
    EXPECT_TRUE(slots[4]->answerSprite->gameObject().activeSelf());
    EXPECT_FALSE(slots[5]->slotImage->enabled()) << "the gap is shown last";
    // Now at 3.9 s, past the gap's turn at 3.75 s, with input still blocked.
    world.world.Seconds(0.3);
    EXPECT_TRUE(slots[5]->slotImage->enabled());
    EXPECT_TRUE(task.touchBlocker->activeSelf());
    // This reaches 4.8 s, just past the end of the reveal; the blocker goes and the instruction is
    // spoken.
    world.world.Seconds(0.9);
    EXPECT_FALSE(task.touchBlocker->activeSelf()) << "4.75 s of reveal, then the task starts";
    EXPECT_TRUE(NumbersWorld::Speaks(*task.audioSource, world.Voice("whichshapesmissing")));
}

// The task and the driver count separately: the wrong drop raises the task's own count and clears
// its first-try flag, while both of the driver's mistake counters stay at 0.
TEST(ArrangeTask, AWrongDropTakesTheFireworksButNoRoundMistake) {
    NumbersWorld world;
    auto& task = StartPattern(world, 2, false, -1, false);
    // Taken before any drop, because the loop below fills these slots one after the other.
    const auto gaps = Gaps(task);
    auto& first = *task.usedArrangeObjectSlots()[static_cast<std::size_t>(gaps[0])];
    auto* wrong = PieceFor(task, first, false);
    ASSERT_NE(wrong, nullptr);
    world.Drag(wrong->gameObject(), first.gameObject());
    EXPECT_FALSE(first.CorrectValueSet());
    EXPECT_EQ(task.mistakeCount(), 1);
    EXPECT_FALSE(task.correctOnFirstTry());
    EXPECT_EQ(world.driver().MistakeCount, 0);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 0);
    // The flight home must be over before the loop, since a piece that is wrong for the first gap
    // may be the right one for the second.
    world.world.Seconds(0.6);
    EXPECT_TRUE(wrong->GetComponent<engine::Image>()->enabled() && wrong->gameObject().activeSelf()) << "it flew home";

    for (const int gap : gaps) {
        auto& slot = *task.usedArrangeObjectSlots()[static_cast<std::size_t>(gap)];
        auto* piece = PieceFor(task, slot);
        ASSERT_NE(piece, nullptr);
        world.Drag(piece->gameObject(), slot.gameObject());
        EXPECT_TRUE(slot.CorrectValueSet());
        EXPECT_FALSE(piece->gameObject().activeSelf()) << "the piece is taken away";
    }
    // The score is the full 4 in spite of the mistake; the fireworks alone are lost.
    EXPECT_TRUE(task.pointsGiven());
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_EQ(world.driver().fireworks(), nullptr);
}

TEST(ArrangeTask, FillingEverySlotSolvesTheTaskWithFireworks) {
    NumbersWorld world;
    auto& task = world.Start<ArrangeTask>("Tasks/ArrangeTask", "InitializeArrangeObjectsTask",
                                          {{"useNumbers", 1}, {"askedAnswerAmount", 5}, {"bigToSmall", 1}}, false);
    for (const auto& slot : task.usedArrangeObjectSlots()) {
        // A prefilled slot has no shown piece, so PieceFor would find nothing for it.
        if (slot->CorrectValueSet()) continue;
        // Checked before each drop, so the points can come from the last fill and not from an
        // earlier one.
        EXPECT_FALSE(task.pointsGiven());
        world.Drag(PieceFor(task, *slot)->gameObject(), slot->gameObject());
        EXPECT_TRUE(slot->CorrectValueSet());
    }
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_NE(world.driver().fireworks(), nullptr);
}

// Three open slots laid over each other: a piece released there is one answer, for whichever
// of them it fits, and a piece that fits none is one mistake.
TEST(ArrangeTask, ADropWhereSlotsOverlapIsOneAnswer) {
    // Five answers are asked for so that at least four slots stay open: three to lay over each
    // other and a fourth whose piece fits none of those three.
    NumbersWorld world;
    auto& task = world.Start<ArrangeTask>("Tasks/ArrangeTask", "InitializeArrangeObjectsTask",
                                          {{"useNumbers", 1}, {"askedAnswerAmount", 5}, {"bigToSmall", 0}});
    std::vector<ArrangeObjectSlot*> open;
    for (const auto& slot : task.usedArrangeObjectSlots())
        if (!slot->CorrectValueSet()) open.push_back(slot.get());
    ASSERT_GE(open.size(), 4u);
    auto& top = *open[0];
    // Moves the second and third open slots onto the first; the fourth stays where it is.
    for (std::size_t i = 1; i < 3; ++i) open[i]->transform().SetPosition(top.transform().position());
    top.gameObject().SetAsLastSibling();  // the drop reaches `top` first

    // This piece belongs to open[3], so all three stacked slots refuse it. Counting per slot would
    // make three mistakes of one drop.
    world.Drag(PieceFor(task, *open[3])->gameObject(), top.gameObject());
    EXPECT_EQ(task.mistakeCount(), 1) << "one mistake, not one per slot";

    // Lets the refused piece fly home before the next drag.
    world.world.Seconds(0.6);
    // The top slot does not take this piece, so the drop has to be offered to the slots beneath
    // before it is judged wrong.
    world.Drag(PieceFor(task, *open[2])->gameObject(), top.gameObject());
    EXPECT_TRUE(open[2]->CorrectValueSet()) << "the slot below takes the piece that fits it";
    EXPECT_FALSE(open[1]->CorrectValueSet());
    EXPECT_FALSE(top.CorrectValueSet());
    EXPECT_EQ(task.mistakeCount(), 1) << "and no slot it does not fit counts a mistake";
}

// A world notes the resources it could not find, so each language gets a world of its own and one
// check at the end covers all the forms started in it.
TEST(ArrangeTask, EveryFormFindsItsClipsAndTextsInEveryLanguage) {
    for (const char* language : {"EN", "FI", "RU", "JA"}) {
        NumbersWorld world({language});
        for (const bool numbers : {false, true})
            for (const bool bigToSmall : {false, true})
                world.Start<ArrangeTask>("Tasks/ArrangeTask", "InitializeArrangeObjectsTask",
                                         {{"useNumbers", numbers}, {"askedAnswerAmount", 4}, {"bigToSmall", bigToSmall}});
        // Different seeds bring different shapes into the row, and StartPattern runs the whole
        // reveal, so the spoken shape names are asked for as well as the texts.
        for (int seed = 1; seed <= 6; ++seed) {
            world->random().Seed(static_cast<std::uint64_t>(seed));
            StartPattern(world, 1, true, 5);
        }
        // gtest evaluates the message only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(world.MissingResources().empty()) << language << ": " << world.MissingResources().front();
    }
}

}  // namespace
}  // namespace numbers_tests
