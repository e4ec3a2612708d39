// The game screen's money display counting visibly to a new amount.

#include "tests/letters/LettersWorld.h"

#include "letters/MoneyHolder.h"

#include <gtest/gtest.h>

namespace letters_tests {
namespace {

// Drives the money display through the driver's ChangeMoneyAmount and compares the held amount
// with the label's text. SetUp must start a game before it looks up the MoneyHolder and the
// MoneyText label, and both pointers come from world's engine, so they are of use only while world
// lives.
class MoneyHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StartGame(GameDifficulty::Easy);
        money = world.engine().FindObjectOfType<letters::MoneyHolder>();
        label = world.engine().Find("MoneyText")->GetComponent<engine::Text>();
    }
    LettersWorld world;
    letters::MoneyHolder* money = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(MoneyHolderTest, CountsUpOneByOneOverItsDuration) {
    EXPECT_EQ(label->text, "0");
    world.driver().ChangeMoneyAmount(10);
    world.world.Seconds(1.1);
    ASSERT_EQ(money->Money(), 10);
    world.driver().ChangeMoneyAmount(5);
    std::vector<std::string> shown;
    // At 60 frames a second this is 1.1 s, enough for the whole count. Only changes of the text
    // are kept, so a skipped number would show as a gap.
    for (int frame = 0; frame < 66; ++frame) {
        world.world.Frame();
        if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "11", "12", "13", "14", "15"}));
    EXPECT_EQ(money->Money(), 15);
}

TEST_F(MoneyHolderTest, AChangeDuringACountLosesNothingAndMoneyMayGoBelowZero) {
    world.driver().ChangeMoneyAmount(5);
    world.world.Seconds(0.5);
    world.driver().ChangeMoneyAmount(5);  // while the first count runs
    world.world.Seconds(1.1);
    EXPECT_EQ(money->Money(), 10);
    EXPECT_EQ(label->text, "10");
    // 10 - 25 = -15: the amount is not stopped at zero.
    world.driver().ChangeMoneyAmount(-25);  // a gift dearer than the money held
    world.world.Seconds(1.1);
    EXPECT_EQ(money->Money(), -15);
    money->ResetMoney();
    EXPECT_EQ(label->text, "0");
}

}  // namespace
}  // namespace letters_tests
