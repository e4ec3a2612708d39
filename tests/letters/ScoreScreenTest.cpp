// The score screen after a round: percentage, praise and medals from the round's points and
// counted mistakes, the medals' timing, and the way back to the game.

#include "tests/letters/RoundWorld.h"

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace letters_tests {
namespace {

// Counts by each medal's own active flag, so a result of 0 means the medals themselves are
// switched off, whatever the state of the panel around them.
int MedalsShown(const letters::ScoreScreen& screen) {
    int shown = 0;
    for (const auto& medal : screen.medals) shown += medal->activeSelf() ? 1 : 0;
    return shown;
}

const engine::AudioSource& Music(RoundWorld& w) { return *w.driver().audioManager()->audioSource; }

struct ScoreCase {
    int points;
    int mistakes;
    std::string percent;
    std::string praiseKey;
    int medals;
};

// GoogleTest finds this by argument-dependent lookup when it describes a failing parameter, so it
// has to stay in the namespace of ScoreCase.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.points << " points, " << c.mistakes << " mistakes"; }

class ScoreScreenTable : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreScreenTable, ShowsThePercentagePraiseAndMedals) {
    const auto& c = GetParam();
    RoundWorld w;
    w.StartGame();
    // The counters are written straight into the driver in place of a played round. This has to
    // come before ChangeActiveState, because showing the screen uses them up: both are expected to
    // be 0 afterwards.
    w.driver().RoundScore = c.points;
    w.driver().MistakeCount = c.mistakes;
    auto& screen = w.scoreScreen();
    screen.ChangeActiveState(true);
    // The medals come at about 0, 0.5 and 1.0 s, so 1.1 s is just enough for a third one to be
    // counted.
    w.world.Seconds(1.1);
    EXPECT_TRUE(screen.objects->activeSelf());
    EXPECT_EQ(screen.scorePercent->text, c.percent);
    EXPECT_EQ(screen.medalLabel->text, w.engine().localization().Get(c.praiseKey, "Letterloop"));
    // The comparison above would also hold if both sides fell back to the bare key; this one rules
    // that out.
    EXPECT_NE(screen.medalLabel->text, c.praiseKey) << "the praise has a text in EN";
    EXPECT_EQ(MedalsShown(screen), c.medals);
    EXPECT_EQ(w.driver().RoundScore, 0);
    EXPECT_EQ(w.driver().MistakeCount, 0);
    ASSERT_NE(Music(w).clip(), nullptr);
    EXPECT_EQ(Music(w).clip()->name, "scoreBgMusic");
    EXPECT_TRUE(Music(w).isPlaying());
}

// The percentage is (points - mistakes) / points, rounded down: 35 of 40 is 87.5 and shows as 87%.
// The rows also hold the two edges, no points at all and more mistakes than points (8 - 12), which
// both give 0% and no medal.
INSTANTIATE_TEST_SUITE_P(Rounds, ScoreScreenTable,
                         ::testing::Values(ScoreCase{40, 0, "100%", "AMAZING", 3},
                                           ScoreCase{40, 4, "90%", "AMAZING", 3},
                                           ScoreCase{40, 5, "87%", "FANTASTIC", 2},
                                           ScoreCase{40, 10, "75%", "CLEVER", 1},
                                           ScoreCase{40, 20, "50%", "WAYTOGO", 0},
                                           ScoreCase{0, 0, "0%", "WAYTOGO", 0},
                                           ScoreCase{8, 12, "0%", "WAYTOGO", 0}));

TEST(ScoreScreenTest, MedalsComeHalfASecondApart) {
    RoundWorld w;
    w.StartGame();
    w.driver().RoundScore = 40;
    auto& screen = w.scoreScreen();
    screen.ChangeActiveState(true);
    EXPECT_EQ(MedalsShown(screen), 1);
    EXPECT_TRUE(screen.medals[0]->activeSelf());
    // The checks stand on both sides of each half second: 0.45 and 0.55 s for the second medal,
    // 0.95 and 1.05 s for the third.
    w.world.Seconds(0.45);
    EXPECT_EQ(MedalsShown(screen), 1);
    w.world.Seconds(0.1);
    EXPECT_EQ(MedalsShown(screen), 2);
    EXPECT_TRUE(screen.medals[1]->activeSelf());
    w.world.Seconds(0.4);
    EXPECT_EQ(MedalsShown(screen), 2);
    w.world.Seconds(0.1);
    EXPECT_EQ(MedalsShown(screen), 3);
    // The last medal sounds as it comes.
    const auto* ding = screen.medals[2]->GetComponent<engine::AudioSource>();
    ASSERT_NE(ding->clip(), nullptr);
    EXPECT_EQ(ding->clip()->name, "medal");
    EXPECT_TRUE(ding->isPlaying());
}

TEST(ScoreScreenTest, AfterARoundContinueHidesTheMedalsAndPlaysTheGameMusic) {
    RoundWorld w;
    w.StartGame();
    w.PlayRound();
    w.world.Seconds(0.7);
    auto& screen = w.scoreScreen();
    EXPECT_FALSE(screen.objects->activeSelf()) << "shown 0.75 s after the drop";
    w.world.Seconds(0.1);
    ASSERT_TRUE(screen.objects->activeSelf());
    EXPECT_EQ(screen.scorePercent->text, "100%");
    EXPECT_TRUE(screen.tobbuAnimator->IsInState("ThumbsUp"));
    w.world.Seconds(1.1);
    EXPECT_EQ(MedalsShown(screen), 3);

    w.Continue();
    EXPECT_FALSE(screen.objects->activeSelf());
    EXPECT_EQ(MedalsShown(screen), 0);
    ASSERT_NE(Music(w).clip(), nullptr);
    EXPECT_EQ(Music(w).clip()->name, "numberloop2");
    EXPECT_TRUE(Music(w).isPlaying());
    EXPECT_EQ(w.driver().currentTaskIndex(), 1) << "the next round began";
}

TEST(ScoreScreenTest, ContinueWhileTheMedalsComeInLeavesNoneBehind) {
    RoundWorld w;
    w.StartGame();
    w.PlayRound();
    w.world.Seconds(0.8);
    // One medal is out and two are still to come. The 1.5 s after Continue runs past both their
    // times, so a medal still scheduled would show up in the last count.
    ASSERT_EQ(MedalsShown(w.scoreScreen()), 1);
    w.Continue();
    w.world.Seconds(1.5);
    EXPECT_EQ(MedalsShown(w.scoreScreen()), 0);
}

}  // namespace
}  // namespace letters_tests
