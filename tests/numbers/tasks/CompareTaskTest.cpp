// The compare task on its real layout: each form's values and answer over many seeds, the
// pictures of the cards, the range checks (a failed one leaves the task unset), the spoken and
// written instruction, and taps: a wrong one marks the card and blocks the cards until the
// marker's animation ends, the right one bursts the card and scores once.

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "numbers/tasks/CompareButton.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/NumberWords.h"
#include "numbers/tasks/WrongChoiceLight.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace numbers_tests {
namespace {

using numbers::CompareTask;
using Subtype = CompareTask::Subtype;

// Puts a fresh task under the world's canvas and runs the named initializer on it directly,
// without the world's Start helper. A failed Instantiate throws, because the ASSERT macros need a
// function that returns void. The component is dereferenced unchecked, so the layout must carry a
// CompareTask. Callers that build in a loop destroy the object themselves.
numbers::CompareTask& Build(NumbersWorld& world, std::string_view initializer, numbers::TaskArguments arguments) {
    auto* object = world->Instantiate("Tasks/CompareTask", &world.canvas());
    if (!object) throw std::runtime_error("no Tasks/CompareTask");
    auto& task = *object->GetComponent<CompareTask>();
    task.Initialize(initializer, arguments);
    return task;
}

// Gives an empty name for a null card, a card without an Image or an Image without a sprite, so a
// missing picture turns up as a failed comparison with text and not as a crash.
std::string SpriteOf(const engine::GameObject* card) {
    const auto* image = card ? card->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->name : std::string();
}

// The number a card's picture shows ("box_star_3" shows 3); -1 for a picture that is no number.
int ShownValue(const std::string& sprite) {
    // rfind with position 0 is a starts-with test. A name such as "number12" therefore ends here
    // with -1, while "numberpink4" and the box pictures go on to have their digits read.
    if (sprite.rfind("number", 0) == 0 && sprite.rfind("numberpink", 0) != 0) return -1;
    // One past the last non-digit is where the trailing number begins: in "box_star_3" that is
    // index 9. For a name made of digits alone, npos + 1 wraps to 0 and the whole name is read. A
    // name with no trailing digit leaves an empty string, on which stoi throws.
    const auto digits = sprite.find_last_not_of("0123456789") + 1;
    return std::stoi(sprite.substr(digits));
}

// One form with its arguments and what must come out. Both lowest and highest are inclusive and
// must really be drawn, so they can differ from the "min" and "max" arguments: several forms given
// max 5 have 4 as their highest value.
struct FormCase {
    const char* initializer;
    numbers::TaskArguments arguments;
    Subtype subtype;
    int lowest, highest;  // the values drawn
    const char* prefix;   // of the cards' pictures
    const char* category; // of its statistics events
};

class CompareForms : public ::testing::TestWithParam<FormCase> {};

// Builds the same form once per seed in one world, checks each deal by itself and then checks over
// the whole run that the drawn values cover the range.
TEST_P(CompareForms, DrawThreeValuesOfTheRangeAndMarkTheAnswer) {
    const auto& c = GetParam();
    NumbersWorld world;
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        // The seed has to be set before Build, since the values are read straight after it. A
        // failure message that names the seed is then enough to get the same deal back.
        world->random().Seed(seed);
        auto& task = Build(world, c.initializer, c.arguments);
        ASSERT_EQ(task.task, c.subtype);
        EXPECT_EQ(task.statisticsCategory(), c.category);
        const auto values = task.values();
        // Three entries in the set mean that no two cards share a value; with a duplicate, the
        // most or fewest could fit two cards.
        std::set<int> distinct(values.begin(), values.end());
        EXPECT_EQ(distinct.size(), 3u) << "seed " << seed;
        for (const int v : values) {
            EXPECT_GE(v, c.lowest) << "seed " << seed;
            EXPECT_LE(v, c.highest) << "seed " << seed;
            seen.insert(v);
        }
        // The order matters: card i is compared with values[i] below, and the index of the right
        // card also picks its value.
        const std::array<engine::GameObject*, 3> cards{task.firstButton.get(), task.secondButton.get(),
                                                       task.thirdButton.get()};
        // If the right choice is none of the three cards, find returns the end and the index
        // becomes 3. The ASSERT then leaves the test before values is read out of bounds.
        const auto answer = std::find(cards.begin(), cards.end(), task.correctChoice()) - cards.begin();
        ASSERT_LT(answer, 3) << "seed " << seed;
        int marked = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            marked += cards[i]->GetComponent<numbers::CompareButton>()->correctChoice ? 1 : 0;
            const auto sprite = SpriteOf(cards[i]);
            // Here the right card is the one that shows something other than a number, so its
            // picture does not follow from values[i]. The other two cards of this form still go
            // through the ordinary check in the else branch.
            if (c.subtype == Subtype::whichNotNumber && static_cast<long>(i) == answer) {
                EXPECT_GE(ShownValue(sprite), -1);
                EXPECT_EQ(sprite.rfind("number", 0), 0u) << sprite;
                // Cuts off the six letters of "number", so "number12" gives 12. A "numberpink"
                // name would leave "pink3", on which stoi throws, and the test fails that way.
                const int k = std::stoi(sprite.substr(6));
                EXPECT_TRUE(k >= 10 && k <= 19) << sprite;
            } else {
                // The picture's name is the prefix followed by the value, so a value of 3 with
                // "box_star_" must show "box_star_3".
                EXPECT_EQ(sprite, c.prefix + std::to_string(values[i])) << "seed " << seed;
            }
        }
        // Exactly one card may carry the flag; two flagged cards would let a second card count as
        // right.
        EXPECT_EQ(marked, 1);
        const int chosen = values[static_cast<std::size_t>(answer)];
        // The forms that ask for an extreme are checked against the drawn values themselves. The
        // default takes in whichNumber, whichNotNumber and xShapes, where the drawn values alone
        // do not tell the answer and the task's own correctNumber() is the measure.
        switch (c.subtype) {
            case Subtype::mostShapes:
            case Subtype::biggestNumber: EXPECT_EQ(chosen, *std::max_element(values.begin(), values.end())); break;
            case Subtype::leastShapes:
            case Subtype::smallestNumber: EXPECT_EQ(chosen, *std::min_element(values.begin(), values.end())); break;
            default: EXPECT_EQ(chosen, task.correctNumber()); break;
        }
        // The old task goes before the next seed builds its own, so that 150 sets of cards do not
        // gather on one canvas.
        world->Destroy(&task.gameObject());
        world.world.Frame();
    }
    // The values were already held to the range, so an equal count proves full coverage: for 1 to
    // 4 the set must hold 4 - 1 + 1 = 4 numbers.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << "every value of the range comes up";
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(world.MissingResources().empty()) << world.MissingResources().front();
}

// With min 1 and max 5, the whichNotNumber and xShapes rows reach 5 while the others stop at 4.
// The xShapes row from 1 to 3 is the tightest one: three different values must use up the whole
// range. In the last row min is 0, yet 1 is the lowest value expected.
INSTANTIATE_TEST_SUITE_P(
    AllForms, CompareForms,
    ::testing::Values(
        FormCase{"InitializeWhichNumberTask", {{"min", 1}, {"max", 5}}, Subtype::whichNumber, 1, 4, "numberpink", "CompareTask"},
        FormCase{"InitializeMostShapesTask", {{"min", 1}, {"max", 5}}, Subtype::mostShapes, 1, 4, "box_square_", "SimpleNumberTask"},
        FormCase{"InitializeWhichNotNumberTask", {{"min", 1}, {"max", 5}}, Subtype::whichNotNumber, 1, 5, "numberpink",
                 "SimpleNumberTask"},
        FormCase{"InitializeXShapesTask", {{"min", 1}, {"max", 5}, {"usePentagons", 0}}, Subtype::xShapes, 1, 5, "box_star_",
                 "CompareTask"},
        FormCase{"InitializeXShapesTask", {{"min", 1}, {"max", 5}, {"usePentagons", 1}}, Subtype::xShapes, 1, 5,
                 "box_pentagon_", "CompareTask"},
        FormCase{"InitializeLeastShapesTask", {{"min", 1}, {"max", 5}}, Subtype::leastShapes, 1, 4, "box_triangle_",
                 "SimpleNumberTask"},
        FormCase{"InitializeBiggestNumberTask", {{"min", 1}, {"max", 9}}, Subtype::biggestNumber, 1, 8, "numberpink",
                 "SimpleNumberTask"},
        FormCase{"InitializeSmallestNumberTask", {{"min", 1}, {"max", 9}}, Subtype::smallestNumber, 1, 8, "numberpink",
                 "SimpleNumberTask"},
        FormCase{"InitializeXShapesTask", {{"min", 1}, {"max", 3}, {"usePentagons", 0}}, Subtype::xShapes, 1, 3, "box_star_",
                 "CompareTask"},
        FormCase{"InitializeMostShapesTask", {{"min", 0}, {"max", 5}}, Subtype::mostShapes, 1, 4, "box_square_",
                 "SimpleNumberTask"}),
    [](const auto& tested) {
        const auto& a = tested.param.arguments;
        // Dropping the ten letters of "Initialize" gives names like "MostShapesTask_1_5". Names
        // must be unique within the suite, and the suffix keeps the two xShapes rows from 1 to 5
        // apart. Has is asked before Bool because most rows do not pass usePentagons.
        return std::string(tested.param.initializer).substr(10) + "_" + std::to_string(a.Int("min")) + "_" +
               std::to_string(a.Int("max")) + (a.Has("usePentagons") && a.Bool("usePentagons") ? "_pentagons" : "");
    });

// A range that must be refused, with the full text of the error; it is compared as a whole string.
struct RangeErrorCase {
    const char* initializer;
    int min, max;
    const char* message;
};

class CompareRangeErrors : public ::testing::TestWithParam<RangeErrorCase> {};

TEST_P(CompareRangeErrors, ThrowWithTheMessage) {
    const auto& c = GetParam();
    NumbersWorld world;
    // Build is not used here, because it returns the task only after a successful Initialize, and
    // this test needs the reference after the throw.
    auto* object = world->Instantiate("Tasks/CompareTask", &world.canvas());
    auto& task = *object->GetComponent<CompareTask>();
    try {
        task.Initialize(c.initializer, {{"min", c.min}, {"max", c.max}});
        // FAIL returns from the test, so the check after the catch is reached only when the
        // expected error was thrown. An exception of another type is not caught here and fails the
        // test too.
        FAIL() << "no error for " << c.min << ".." << c.max;
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_EQ(task.correctChoice(), nullptr) << "the task is not set up";
}

// The range 1 to 3 is only two wide and is refused, as is 4 to 5. A minimum of 0 is an error for
// the whichNumber form, whereas the mostShapes form takes 0 to 5 in the table of forms above.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CompareRangeErrors,
    ::testing::Values(
        RangeErrorCase{"InitializeMostShapesTask", 1, 3,
                       "Minimum value cannot equal or be more than two less than maximum value."},
        RangeErrorCase{"InitializeWhichNumberTask", 0, 5, "Minimum and maximum values must be greater than zero."},
        RangeErrorCase{"InitializeBiggestNumberTask", 4, 5,
                       "Minimum value cannot equal or be more than two less than maximum value."}),
    [](const auto& tested) {
        return std::string(tested.param.initializer).substr(10) + "_" + std::to_string(tested.param.min) + "_" +
               std::to_string(tested.param.max);
    });

// A task of the form whose asked number is `wanted`, drawn with the seeds in turn.
CompareTask& WithAskedNumber(NumbersWorld& world, bool pentagons, int wanted) {
    // The loop has no upper limit: a wanted number that the range 1 to 5 cannot give would keep it
    // running forever. Starting at seed 1 each time makes the search repeatable.
    for (std::uint64_t seed = 1;; ++seed) {
        world->random().Seed(seed);
        auto& task = Build(world, "InitializeXShapesTask", {{"min", 1}, {"max", 5}, {"usePentagons", pentagons}});
        if (task.correctNumber() == wanted) return task;
        // A draw that does not fit is destroyed, so the task that is returned is the one left for
        // the caller to use.
        world->Destroy(&task.gameObject());
    }
}

// The clip is given without its language ending, which the test adds; the text is the finished
// sentence with number and shape filled in.
struct InstructionCase {
    bool pentagons;
    int asked;
    const char* clip;
    const char* text;
};

class XShapesInstruction : public ::testing::TestWithParam<InstructionCase> {};

TEST_P(XShapesInstruction, NamesTheCountAndTheShape) {
    const auto& c = GetParam();
    NumbersWorld world;
    // The asked number cannot be passed to the initializer, so the helper tries seeds until the
    // task happens to ask for it.
    auto& task = WithAskedNumber(world, c.pentagons, c.asked);
    ASSERT_NE(task.taskDescriptionAudio, nullptr);
    EXPECT_EQ(task.taskDescriptionAudio->name, std::string(c.clip) + "_EN");
    EXPECT_EQ(task.taskDescription->text, c.text);
}

// One and several are both covered because the wording changes: "1 star" against "3 stars". The
// star clips change in the same way, while the pentagon clips end in "pent" for 1 as well as for
// 5.
INSTANTIATE_TEST_SUITE_P(Counts, XShapesInstruction,
                         ::testing::Values(InstructionCase{false, 1, "whichbox1star", "Tap the box with 1 star!"},
                                           InstructionCase{true, 1, "whichbox1pent", "Tap the box with 1 pentagon!"},
                                           InstructionCase{false, 3, "whichbox3stars", "Tap the box with 3 stars!"},
                                           InstructionCase{true, 5, "whichbox5pent", "Tap the box with 5 pentagons!"}),
                         [](const auto& tested) {
                             return std::to_string(tested.param.asked) + (tested.param.pentagons ? "Pentagons" : "Stars");
                         });

TEST(CompareTask, WhichNumberSpeaksTheNumberAfterTheInstruction) {
    NumbersWorld world;
    auto& task = world.Start<CompareTask>("Tasks/CompareTask", "InitializeWhichNumberTask", {{"min", 1}, {"max", 5}});
    // The same word serves three times: as the name of the spoken clip, with "_EN" as the name of
    // the answer clip, and in capitals as the key of the written number.
    const std::string word(numbers::NumberName(task.correctNumber()));
    EXPECT_TRUE(NumbersWorld::Speaks(*task.audioSource, world.Voice("whichoneisnumber")));
    ASSERT_NE(task.correctAnswerAudio, nullptr);
    EXPECT_EQ(task.correctAnswerAudio->name, word + "_EN");
    // The extra tenth of a second carries the clock past the end of the instruction, so the
    // number's clip has had time to take over the same player.
    world.world.Seconds(world.Voice("whichoneisnumber")->length + 0.1);
    EXPECT_TRUE(NumbersWorld::Speaks(*task.audioSource, world.Voice(word)));
    std::string upper = word;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(task.taskDescription->text, "Tap the number " + world->localization().Get(upper, "Numberloop") + "!");
}

// Takes the first card in layout order that is not the answer, so it is the first card, or the
// second when the first is right. With three separate cards the null at the end is not reached.
engine::GameObject* AWrongCard(CompareTask& task) {
    for (auto* card : {task.firstButton.get(), task.secondButton.get(), task.thirdButton.get()})
        if (card != task.correctChoice()) return card;
    return nullptr;
}

TEST(CompareTask, AWrongTapMarksTheCardAndBlocksTheCardsUntilTheMarkerIsDone) {
    NumbersWorld world;
    auto& task = world.Start<CompareTask>("Tasks/CompareTask", "InitializeBiggestNumberTask", {{"min", 1}, {"max", 9}});
    auto* wrong = AWrongCard(task);
    world.Tap(*wrong);
    auto& marker = task.wrongChoiceLight->gameObject();
    EXPECT_TRUE(marker.activeSelf());
    // The marker is a separate object that is moved onto the tapped card, so its position has to
    // equal the card's.
    EXPECT_EQ(marker.transform().position().xy(), wrong->transform().position().xy());
    EXPECT_EQ(task.mistakeCount(), 1);
    // A mistake is counted twice over, by the task for itself and by the driver; the two counts
    // have to move together.
    EXPECT_EQ(world.driver().MistakeCount, 1);

    // Both kinds of tap are tried while the marker shows, since either one getting through would
    // change the result: one adds a mistake, the other solves the task.
    world.Tap(*wrong);
    world.Tap(*task.correctChoice());
    EXPECT_EQ(task.mistakeCount(), 1) << "no second mistake while the marker shows";
    EXPECT_FALSE(task.pointsGiven()) << "no answer while the marker shows";

    // The wait has to outlast the marker's animation, or the next tap would still be swallowed.
    world.world.Seconds(1.1);
    EXPECT_FALSE(marker.activeSelf());
    world.Tap(*wrong);
    EXPECT_EQ(task.mistakeCount(), 2) << "the cards take taps again";
}

TEST(CompareTask, TheRightTapBurstsTheCardAndScoresOnceWithoutFireworksAfterAMistake) {
    NumbersWorld world;
    auto& task = world.Start<CompareTask>("Tasks/CompareTask", "InitializeSmallestNumberTask", {{"min", 1}, {"max", 9}}, false);
    // The mistake comes first and its marker has to finish; without the wait the right tap would
    // be ignored and nothing would be scored.
    world.Tap(*AWrongCard(task));
    world.world.Seconds(1.1);
    auto& card = *task.correctChoice();
    world.Tap(card);
    // The round still scores 4 after the mistake. What the mistake costs here is the fireworks,
    // which are not created.
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_EQ(world.driver().fireworks(), nullptr);
    const auto* image = card.GetComponent<engine::Image>();
    // The picture is both taken away and made transparent, since an Image with no sprite may still
    // draw a plain coloured area.
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_TRUE(card.child(0)->activeSelf()) << "the success effect shows";
    // The burst is on the card's own player, which the right-answer handling does not stop.
    EXPECT_TRUE(NumbersWorld::Speaks(*card.GetComponent<engine::AudioSource>(), world.driver().audioManager()->GetSFX("bubbleexplode")));
    // A second tap on the solved card must leave the score at 4.
    world.Tap(card);
    EXPECT_EQ(world.driver().RoundScore, 4);
}

TEST(CompareTask, EveryFormFindsItsClipsAndTextsInEveryLanguage) {
    for (const char* language : {"EN", "FI", "RU", "JA"}) {
        // The language is fixed when the world is made, so each language needs a world of its own.
        NumbersWorld world({language});
        for (const auto& [initializer, max] :
             std::vector<std::pair<const char*, int>>{{"InitializeWhichNumberTask", 5},
                                                       {"InitializeMostShapesTask", 5},
                                                       {"InitializeWhichNotNumberTask", 5},
                                                       {"InitializeXShapesTask", 5},
                                                       {"InitializeLeastShapesTask", 5},
                                                       {"InitializeBiggestNumberTask", 9},
                                                       {"InitializeSmallestNumberTask", 9}}) {
            // usePentagons is not passed here, so the xShapes form also has to work when that
            // argument is absent.
            auto& task = world.Start<CompareTask>("Tasks/CompareTask", initializer, {{"min", 1}, {"max", max}});
            EXPECT_NE(task.taskDescriptionAudio, nullptr) << language << " " << initializer;
            // A brace left in the text means that a placeholder was not filled in, for example
            // because a translation names it differently.
            EXPECT_EQ(task.taskDescription->text.find('{'), std::string::npos) << task.taskDescription->text;
        }
        // Asked once after the seven forms, so a resource missing in any of them is reported
        // together with the language.
        EXPECT_TRUE(world.MissingResources().empty()) << language << ": " << world.MissingResources().front();
    }
}

}  // namespace
}  // namespace numbers_tests
