// The grown-ups' quit key (the window's Ctrl+Q) goes through the arithmetic gate over whatever
// screen is showing: only the right answer quits; a wrong one, the close button or the back key
// go back to the screen; the gate comes again on the next screen.

#include "content/Registry.h"
#include "content/parents/QuitGate.h"
#include "core/GameData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"
#include "ui/gate/ParentalCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using testing_support::TestWorld;

class QuitGate : public testing::Test {
protected:
    void SetUp() override {
        core::GameData::Reset();
        ui::CalculatorGate::Seed(3);
        content::Install(world.engine(), "letters");
        content::InstallQuitGate(world.engine());
        world->LoadScreen(0);
        world.Frames(3);
    }
    void TearDown() override { core::GameData::Reset(); }

    ui::ParentalCalculator* gate() {
        auto* root = world->Find("QuitGate");
        return root ? root->GetComponentInChildren<ui::ParentalCalculator>(true) : nullptr;
    }
    // Taps on the screen, as a grown-up would, over the screen's own buttons.
    void Tap(std::string_view name) {
        auto* object = world->Find("QuitGate")->FindDeep(name);
        ASSERT_NE(object, nullptr) << name;
        testing_support::Tap(world, testing_support::ScreenOf(world.engine(), *object));
    }
    void Type(const std::string& digits) {
        for (const char digit : digits) Tap(std::string_view(&digit, 1));
    }

    TestWorld world;
};

TEST_F(QuitGate, TheKeyAsksTheQuestionAndOnlyTheRightAnswerQuits) {
    world->RequestQuit();
    world.Frame();
    ASSERT_NE(gate(), nullptr);
    EXPECT_TRUE(gate()->isOpen());
    EXPECT_FALSE(world->quitting());
    const std::string right = gate()->answer();

    Type("0");  // a wrong answer: nothing happens
    world.Seconds(3);
    EXPECT_FALSE(world->quitting());
    EXPECT_TRUE(gate()->isOpen());

    world->RequestQuit();  // pressed again while it asks: the same question stays
    EXPECT_EQ(gate()->answer(), right);
    Tap("Delete");
    Type(right);
    world.Seconds(1);
    EXPECT_FALSE(world->quitting());  // the gate's flash first
    world.Seconds(1.5);
    EXPECT_TRUE(world->quitting());
}

TEST_F(QuitGate, TheCloseButtonAndTheBackKeyGoBackToTheScreen) {
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        world->RequestQuit();
        world.Frame();
        ASSERT_TRUE(gate()->isOpen());
        const int screen = world->currentScreen();
        if (backKey) {
            world->events().BackKey();
            world.Frame();
        } else {
            Tap("Close");
        }
        world.Seconds(3);
        EXPECT_FALSE(gate()->isOpen());
        EXPECT_FALSE(world->quitting());
        EXPECT_EQ(world->currentScreen(), screen);
    }
}

TEST_F(QuitGate, ComesAgainOnTheNextScreen) {
    world->RequestQuit();
    world.Frame();
    ASSERT_TRUE(gate()->isOpen());
    world->events().BackKey();
    world.Frame();
    world->LoadScreen(world->currentScreen());
    world.Frames(2);
    EXPECT_EQ(gate(), nullptr);  // went with the screen
    world->RequestQuit();
    world.Frame();
    ASSERT_NE(gate(), nullptr);
    Type(gate()->answer());
    world.Seconds(2);
    EXPECT_TRUE(world->quitting());
}

TEST(QuitRequest, WithoutAGateTheAppQuitsAtOnce) {
    TestWorld world;
    world->RequestQuit();
    EXPECT_TRUE(world->quitting());
}

}  // namespace
