// The arithmetic gate: its questions, the digit pad, the exact comparison, the 1.8 s before the
// action, and every way of closing it without the action.

#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"
#include "tests/parents/GateWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>

namespace {

using ui::CalculatorGate;
using core::GameData;
using testing_support::GateWorld;

// Plays the arithmetic gate in a GateWorld, which opens it by tapping the guarded button, taps pad
// keys by object name and counts the runs of the guarded action in actions. A typical test opens
// the gate, types answer() or something near it, lets frames pass and then checks that the gate,
// the popup flag and the count agree. Time moves only as the tests run frames or seconds, so a
// check made during the flash has to come before its wait is used up. The popup flag is read
// through GameData's static getter and has to go up and down with the gate.
class Gate : public testing::Test {
protected:
    GateWorld g;
};

TEST_F(Gate, OpensOnTheGuardedButtonWithAQuestionAndAnAnswerStillToType) {
    EXPECT_FALSE(g.open());
    EXPECT_FALSE(core::GameData::GetIsPopup());
    g.Open();
    EXPECT_TRUE(g.open());
    EXPECT_TRUE(core::GameData::GetIsPopup());
    EXPECT_EQ(g.answerText(), "?");
    int a = 0, b = 0;
    ASSERT_EQ(std::sscanf(g.questionText().c_str(), "%d x %d =", &a, &b), 2) << g.questionText();
    // sscanf's count of 2 says nothing about the text after the second number, and a blank in its
    // format matches any run of blanks. Rebuilding the whole line is what pins the spacing and the
    // closing " =".
    EXPECT_EQ(g.questionText(), std::to_string(a) + " x " + std::to_string(b) + " =");
    EXPECT_EQ(g.gate->answer(), std::to_string(a * b));
    EXPECT_EQ(g.gate->Calculator->FindDeep("Description")->GetComponent<engine::Text>()->text,
              g.world->localization().Get("CALCULATOR_DESCRIPTION"));
}

TEST_F(Gate, EveryOpeningDrawsAFromThreeToEightAndBFromFourToEightEachPairAlike) {
    std::map<std::pair<int, int>, int> seen;
    // 3000 openings over 30 equally likely pairs give about 100 each; the limits below, above 50
    // and under 200, leave ample room for chance but not for a lopsided draw.
    constexpr int kOpenings = 3000;
    for (int i = 0; i < kOpenings; ++i) {
        g.gate->CreateQuestion();
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(g.questionText().c_str(), "%d x %d =", &a, &b), 2);
        ASSERT_GE(a, 3);
        ASSERT_LE(a, 8);
        ASSERT_GE(b, 4);
        ASSERT_LE(b, 8);
        ASSERT_EQ(g.gate->answer(), std::to_string(a * b));
        ++seen[{a, b}];
        g.gate->Close();
    }
    // Pairs outside the ranges have already stopped the test, so 30 entries mean that every
    // allowed pair came up. The loop below could not notice a missing pair, as it visits only
    // those seen.
    ASSERT_EQ(seen.size(), 30u);  // 6 values of a times 5 of b
    for (const auto& [pair, count] : seen) {
        EXPECT_GT(count, kOpenings / 30 / 2) << pair.first << " x " << pair.second;
        EXPECT_LT(count, kOpenings / 30 * 2) << pair.first << " x " << pair.second;
    }
}

TEST_F(Gate, TheFirstDigitReplacesTheQuestionMarkAndDeletingEverythingLeavesNothing) {
    g.Open();
    struct Step {
        const char* tap;
        const char* answer;
    };
    // One continuous opening: each row starts from the text the row before left, so the order
    // matters. The fifth row deletes from an already empty answer, and the sixth shows that typing
    // still works after it.
    const Step steps[] = {{"1", "1"},       {"2", "12"},    {"Delete", "1"}, {"Delete", ""},
                          {"Delete", ""},   {"7", "7"},     {"0", "70"},     {"Delete", "7"}};
    for (const auto& step : steps) {
        g.TapObject(step.tap);
        EXPECT_EQ(g.answerText(), step.answer) << "after " << step.tap;
    }
    EXPECT_TRUE(g.open());
    // Delete on the fresh "?" empties it too.
    g.gate->Close();
    g.Open();
    g.TapObject("Delete");
    EXPECT_EQ(g.answerText(), "");
}

TEST_F(Gate, ALeadingZeroNeverMatchesAndTheCorrectedAnswerOpensAfterTheFlash) {
    g.Open();
    const std::string answer = g.gate->answer();
    // For 24 this types "024", the same number but a different text. Three seconds exceed the
    // gate's wait, so a match would have run the action by then.
    g.Type("0" + answer);
    g.world.Seconds(3);
    EXPECT_TRUE(g.open());
    EXPECT_EQ(g.actions, 0);

    g.TapObject("Delete");
    // The tap above took one of the answer.size() + 1 characters; these take the rest, three taps
    // in all for "024".
    for (std::size_t i = 0; i < answer.size(); ++i) g.TapObject("Delete");
    EXPECT_EQ(g.answerText(), "");
    g.Type(answer);
    const double matched = g.world->time();
    // Checks every frame until 0.1 s before the wait ends; the 0.2 s that follow then carry the
    // clock just past it.
    while (g.world->time() < matched + ui::CalculatorGate::kAnsweredWait - 0.1) {
        g.world.Frame();
        ASSERT_EQ(g.actions, 0) << "the action ran before the flash ended";
        ASSERT_TRUE(g.open());
    }
    g.world.Seconds(0.2);
    EXPECT_FALSE(g.open());
    EXPECT_EQ(g.actions, 1);
    EXPECT_TRUE(g.lastValue);
    EXPECT_FALSE(core::GameData::GetIsPopup());
}

TEST_F(Gate, TheRightAnswerFlashesThePictureThreeTimesAndLeavesItClear) {
    g.Open();
    const auto& image = *g.gate->AnsweredImage;
    EXPECT_EQ(image.color.a, 0);
    g.Type(g.gate->answer());
    int peaks = 0;
    float previous = 0;
    // A peak counts on the first frame where alpha falls after a rise, and the next counts only
    // after alpha has risen again. Alphas 0, 0.5, 1, 0.5, 0 make one peak, and equal neighbours
    // change nothing.
    bool rising = true;
    while (g.open()) {
        g.world.Frame();
        const float alpha = g.gate->AnsweredImage->color.a;
        ASSERT_GE(alpha, 0);
        ASSERT_LE(alpha, 1);
        if (rising && alpha < previous) ++peaks, rising = false;
        if (!rising && alpha > previous) rising = true;
        previous = alpha;
    }
    EXPECT_EQ(peaks, ui::CalculatorGate::kFlashes);
    EXPECT_EQ(g.gate->AnsweredImage->color.a, 0);
}

TEST_F(Gate, AnAnswerChangedDuringTheFlashClosesTheGateWithoutTheAction) {
    // With the answer 24 the first change leaves "2" and the second "245": one shortens the
    // matched text, the other lengthens it.
    const char* changes[] = {"Delete", "5"};
    for (const char* change : changes) {
        SCOPED_TRACE(change);
        g.Open();
        g.Type(g.gate->answer());
        // One second is still inside the wait of 1.8 s, and the 1.5 s after the change reach
        // beyond its end.
        g.world.Seconds(1.0);
        g.TapObject(change);
        g.world.Seconds(1.5);
        EXPECT_FALSE(g.open());
        EXPECT_EQ(g.actions, 0);
        EXPECT_FALSE(core::GameData::GetIsPopup());
    }
}

TEST_F(Gate, TheBackKeyAndTheCloseButtonCloseWithoutTheActionAndTheNextOpeningAsksAgain) {
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        g.Open();
        g.Type(g.gate->answer());
        g.world.Seconds(0.5);
        if (backKey) {
            g.world->events().BackKey();
            g.world.Frame();
        } else {
            g.TapObject("Close");
        }
        EXPECT_FALSE(g.open());
        EXPECT_FALSE(core::GameData::GetIsPopup());
        EXPECT_FALSE(g.world->quitting());  // the press was the gate's, though the back key leaves the app here
        // Together with the 0.5 s above this goes well past the wait, so an action left pending by
        // the closing would show up in the count.
        g.world.Seconds(2.5);
        EXPECT_EQ(g.actions, 0);

        g.Open();
        EXPECT_EQ(g.answerText(), "?");
        EXPECT_TRUE(g.gate->asking());
        g.Type(g.gate->answer());
        g.world.Seconds(2);
        EXPECT_EQ(g.actions, 1);
        // Both passes share one gate and one counter, so the second must start from zero again.
        g.actions = 0;
    }
}

TEST_F(Gate, WithoutAStoredActionTheRightAnswerOnlyCloses) {
    g.gate->_methodToCallOnSuccess = nullptr;
    g.Open();
    g.Type(g.gate->answer());
    g.world.Seconds(2);
    EXPECT_FALSE(g.open());
    EXPECT_FALSE(core::GameData::GetIsPopup());
    g.Open();
    EXPECT_TRUE(g.open());
}

TEST_F(Gate, TheBackdropTakesTheTouchesMeantForTheScreenBelow) {
    g.Open();
    g.gate->Close();
    // The listener is added after one opening, so it counts only the second, whose tap on the same
    // button makes it 1. That proves the listener works; without it, the unchanged count after the
    // covered tap would prove nothing.
    int below = 0;
    auto& other = *g.world->FindWithTag("Canvas")->FindDeep("Guarded");
    other.GetComponent<engine::Button>()->onClick.AddListener([&below] { ++below; });
    g.Open();
    EXPECT_EQ(below, 1);
    g.TapObject("Guarded");  // under the open gate's backdrop
    EXPECT_EQ(below, 1);
}

TEST_F(Gate, OpeningGatesLeavesTheEnginesSharedDrawsAsTheSeedDealtThem) {
    // A single draw by the gate from the shared generator would shift all later numbers against a
    // fresh generator with the same seed.
    g.world->random().Seed(42);
    for (int i = 0; i < 5; ++i) {
        g.Open();
        g.gate->Close();
    }
    engine::Random fresh(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(g.world->random().Range(0, 1000), fresh.Range(0, 1000));
}

TEST_F(Gate, TheSameSeedAsksTheSameQuestions) {
    auto questions = [this] {
        // Seeding inside the lambda restarts the sequence on each call; seeded once outside, the
        // second call would go on where the first stopped.
        ui::CalculatorGate::Seed(9);
        std::vector<std::string> asked;
        for (int i = 0; i < 6; ++i) {
            g.gate->CreateQuestion();
            asked.push_back(g.questionText());
            g.gate->Close();
        }
        return asked;
    };
    EXPECT_EQ(questions(), questions());
}

}  // namespace
