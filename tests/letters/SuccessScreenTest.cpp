// The success screen after the sixth gift: when it comes, the money and time shown, the trophy
// view and the gift-giving scene, and the replay button.

#include "tests/letters/RoundWorld.h"

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Localization.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letters_tests {
namespace {

using letters::SuccessScreen;

// GoogleTest builds a new fixture for every test, so each one starts with its own fresh world.
class SuccessScreenTest : public ::testing::Test {
protected:
    // Five rounds, each closed on the score screen, and the sixth gift dropped.
    void PlaySixRounds() {
        w.StartGame();
        for (int round = 1; round <= 6; ++round) {
            SCOPED_TRACE(round);
            // Varies the argument over 1, 2, 0 and again, so the rounds are not all played alike.
            w.PlayRound(round % 3);
            // An ASSERT here returns from this helper only, not from the test that called it.
            ASSERT_EQ(w.driver().heldGifts(), round);
            // Stops right after the sixth drop, before a screen has come, so that the caller can
            // check when the success screen appears.
            if (round == 6) break;
            w.world.Seconds(0.8);
            ASSERT_TRUE(w.scoreScreen().objects->activeSelf());
            EXPECT_FALSE(w.successScreen().objects->activeSelf());
            w.Continue();
        }
    }

    RoundWorld w;
};

TEST_F(SuccessScreenTest, TheSixthGiftBringsTheTrophyThenTheGiftsOnePerPresentWithFireworks) {
    PlaySixRounds();
    auto& screen = w.successScreen();
    EXPECT_FALSE(screen.objects->activeSelf());
    w.world.Seconds(0.8);
    ASSERT_TRUE(screen.objects->activeSelf());
    EXPECT_FALSE(w.scoreScreen().objects->activeSelf()) << "no score screen after the sixth gift";
    EXPECT_TRUE(screen.trophy->activeSelf());
    EXPECT_FALSE(screen.winScreen->activeSelf());
    ASSERT_TRUE(w.driver().audioManager()->audioSource->clip());
    EXPECT_EQ(w.driver().audioManager()->audioSource->clip()->name, "tobbu-pic-end");
    // Compared with the target amount because the money count takes a second and is still running
    // 0.8 s after the purchase; the label must already show the end value.
    EXPECT_EQ(screen.moneyLabel->text, std::to_string(w.money().TargetMoney()));

    // Every picture shows the gift of its seat, hidden during the trophy view.
    const auto seats = w.train().GetGiftNumbers();
    ASSERT_EQ(screen.gifts.size(), 6u);
    for (std::size_t i = 0; i < screen.gifts.size(); ++i) {
        // A seat without a gift would have no picture to compare, so each number must be above
        // zero before it is turned into a gift type.
        ASSERT_GT(seats[i], 0);
        EXPECT_EQ(screen.gifts[i]->sprite->name, quarn::enums::ToString(static_cast<quarn::enums::GiftType>(seats[i])));
        EXPECT_FALSE(screen.gifts[i]->gameObject().activeSelf());
    }

    const float present = screen.tobbuGiraffeAnimationLength();
    ASSERT_GT(present, 0);
    // The clock now stands 0.8 s after the drop and the screen came at 0.75 s. Later waits are
    // worked out from this moment, so small delays do not add up over the six presents.
    const double shownAt = w.engine().time() - 0.8 + 0.75;  // the frame the screen came
    w.world.Seconds(shownAt + 7.4 - w.engine().time());
    EXPECT_TRUE(screen.trophy->activeSelf()) << "the trophy shows for 7.5 s";
    EXPECT_FALSE(screen.winScreen->activeSelf());

    // The generation number is used to tell a new play from the one before: it must be higher at
    // every present, and above 0 at the first.
    std::uint64_t fireworksPlays = 0;
    for (std::size_t i = 0; i < screen.gifts.size(); ++i) {
        SCOPED_TRACE(i);
        // Presents follow each other without a pause. If one took 2 s, the third (i = 2) would
        // start 11.5 s after the screen came.
        const double presentStart = shownAt + 7.5 + static_cast<double>(i) * present;
        w.world.Seconds(presentStart + 0.1 - w.engine().time());
        EXPECT_FALSE(screen.trophy->activeSelf());
        EXPECT_TRUE(screen.winScreen->activeSelf());
        EXPECT_TRUE(screen.tobbuGiraffeAnimator->IsInState("Present"));
        // A gift appears only when its present is over, so during present 2 gifts 0 and 1 are
        // visible and gift 2 is not yet.
        for (std::size_t j = 0; j < screen.gifts.size(); ++j)
            EXPECT_EQ(screen.gifts[j]->gameObject().activeSelf(), j < i) << "gift " << j;
        auto* fireworks = w.driver().fireworks();
        ASSERT_NE(fireworks, nullptr);
        const auto plays = fireworks->GetComponent<engine::AudioSource>()->generation();
        EXPECT_GT(plays, fireworksPlays) << "fireworks for every present";
        fireworksPlays = plays;
    }
    // The last gift has no later present to reveal it, so one more full length is needed before
    // all six are visible.
    w.world.Seconds(present);
    for (const auto& gift : screen.gifts) EXPECT_TRUE(gift->gameObject().activeSelf());

    w.Tap(*screen.objects->FindDeep("ReplayButton"));
    // The tap does not have to change the screen at once; two frames are given for the menu to
    // load.
    w.world.Frames(2);
    EXPECT_EQ(w.engine().currentScreen(), 0) << "replay returns to the menu";
    EXPECT_EQ(w.driver().heldGifts(), 0);
}

TEST_F(SuccessScreenTest, BothViewsPraiseTheChildInWordsAndVoiceAndTheGiftsStandCentred) {
    w.StartGame();
    auto& screen = w.successScreen();
    ASSERT_TRUE(screen.praiseLabel && screen.giftsPraiseLabel && screen.voice);
    // The screen is opened directly, since texts, voice and layout do not need six played rounds.
    screen.ChangeActiveState(true);
    const auto& localization = w.engine().localization();
    EXPECT_EQ(screen.praiseLabel->text, localization.Get("SUCCESS_PRAISE", "Letterloop"));
    EXPECT_NE(screen.praiseLabel->text, "SUCCESS_PRAISE") << "the text is in the table";
    ASSERT_TRUE(screen.voice->clip());
    EXPECT_EQ(screen.voice->clip()->name, "SuccessPraise_EN");
    EXPECT_TRUE(screen.voice->isPlaying());

    // Just past the 7.5 s of the trophy view, while the second praise has only begun and is still
    // heard.
    w.world.Seconds(7.6);
    ASSERT_TRUE(screen.winScreen->activeSelf());
    EXPECT_EQ(screen.giftsPraiseLabel->text, localization.Get("SUCCESS_GIFTS", "Letterloop"));
    EXPECT_NE(screen.giftsPraiseLabel->text, screen.praiseLabel->text);
    ASSERT_TRUE(screen.voice->clip());
    EXPECT_EQ(screen.voice->clip()->name, "SuccessGifts_EN");
    EXPECT_TRUE(screen.voice->isPlaying());

    // The row of gifts and its band stand in the middle of the screen, as the screen is wide.
    float sum = 0;
    for (const auto& gift : screen.gifts) sum += gift->transform().localPosition.x;
    EXPECT_NEAR(sum / static_cast<float>(screen.gifts.size()), 0, 1);
    const auto* band = screen.winScreen->FindDeep("GiftBand");
    ASSERT_NE(band, nullptr);
    EXPECT_NEAR(band->transform().localPosition.x, 0, 1);
}

TEST_F(SuccessScreenTest, TheTimeLabelShowsMinutesAndSecondsOnTheGameScreenWithoutLeadingZeros) {
    w.StartGame();
    // Play time counts from the opening of the game screen, not from the start of the engine, so
    // the frames passed since then are taken off.
    const double opened = w.engine().time() - 2 * testing_support::TestWorld::kFrame;  // the screen's frame
    // Moves the clock to 725.3 s after the opening: 12 minutes and 5 whole seconds. The extra 0.3
    // s keeps a small shift in time from changing the second shown.
    w.engine().Advance(opened + 12 * 60 + 5.3 - w.engine().time(), 0.5);
    w.successScreen().ChangeActiveState(true);
    EXPECT_EQ(w.successScreen().timeLabel->text, "12:5");
}

TEST(SuccessScreenTimeTest, FormatsWholeMinutesAndSeconds) {
    // Fractions are cut off, never rounded up: 59.99 stays 0:59, and 247.9 gives 4:7 with no zero
    // before the 7.
    const std::pair<double, const char*> cases[] = {{0, "0:0"}, {4 * 60 + 7.9, "4:7"}, {59.99, "0:59"}, {600, "10:0"},
                                                    {12 * 60 + 5, "12:5"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SuccessScreen::FormatPlayTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace letters_tests
