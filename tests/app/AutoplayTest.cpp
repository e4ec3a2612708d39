// The autoplayer on the real letters build, headless: it plays through the event system only,
// reports each round and the game, and ends the run.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Autoplayer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "letters/GameManager.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/ProgressFile.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

using testing_support::TempDir;

// Plays real games with the autoplayer and judges them by the report it writes, the game manager's
// counters and the saved progress. Start brings up the app, the front end and the player in that
// order. After that a test either lets the app run until the player quits, or steps the frames
// itself with FramesUntil and looks at the state in between. Rounds turns the report text back
// into numbers. The fixture shares one data folder and one output stream, so tests that play more
// than once clear what the run before left there.
struct RoundLine {
    std::string difficulty;
    int points, mistakes, percent;
};

// Text that does not fit the pattern is passed over without an error, so a changed report format
// shows up as missing rounds; callers check the number of rounds first. "Round 2: Medium, 40
// points, 0 mistakes, 100 %" gives Medium, 40, 0 and 100, provided the gift follows. The round
// number and the gift must be there but are not kept.
std::vector<RoundLine> Rounds(const std::string& out) {
    static const std::regex line(R"(Round \d+: (\w+), (\d+) points, (\d+) mistakes, (\d+) %, gift \w+ \(\d+\))");
    std::vector<RoundLine> rounds;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        rounds.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
    return rounds;
}

class Autoplay : public testing::Test {
protected:
    Autoplay() {
        engine::Log::SetEcho(false);
        options.headless = true;
        options.autoplay = true;
        options.dataDir = dir.path();
        options.seed = 1;  // every run of a test plays the same game
    }
    ~Autoplay() override { engine::Log::SetEcho(true); }

    // Starts the letters build with the autoplayer.
    app::Autoplayer& Start() {
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        EXPECT_TRUE(app->Start());
        frontEnd = std::make_unique<app::HeadlessFrontEnd>(app->engine());
        return dynamic_cast<app::Autoplayer&>(app::StartAutoplay(app->engine(), options, true, out));
    }
    // Frames until the condition holds; false after the engine-time limit.
    template <typename Condition>
    bool FramesUntil(Condition condition, double seconds) {
        // The condition is tested before each frame, so one that already holds costs none. The
        // limit is a point on the engine's clock and not a span, which is why later calls add it
        // to the current time. When the limit has passed or the front end stops, the condition is
        // asked once more, since the last frame may have fulfilled it and ended the run as well.
        while (!condition()) {
            if (app->engine().time() > seconds || !frontEnd->Frame()) return condition();
        }
        return true;
    }

    TempDir dir;
    app::Options options;
    std::unique_ptr<app::App> app;
    std::unique_ptr<app::HeadlessFrontEnd> frontEnd;
    std::ostringstream out;
};

TEST_F(Autoplay, PlaysAFaultlessGameToTheSuccessScreenReportsItAndQuits) {
    Start();
    const int code = app->Run(*frontEnd, out);  // runs until the autoplayer quits
    EXPECT_EQ(code, 0);

    const auto rounds = Rounds(out.str());
    // Stops the test on a wrong count, because the loop below uses the round's index in a table of
    // six difficulties.
    ASSERT_EQ(rounds.size(), 6u) << out.str();
    const char* difficulties[] = {"Easy", "Medium", "Hard", "Hard", "Hard", "Hard"};
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rounds[i].difficulty, difficulties[i]);
        EXPECT_EQ(rounds[i].points, 40);
        EXPECT_EQ(rounds[i].mistakes, 0);
        EXPECT_EQ(rounds[i].percent, 100);
    }
    EXPECT_NE(out.str().find("Game over: 6 rounds, 240 points, 0 mistakes, 100 %"), std::string::npos) << out.str();
    EXPECT_EQ(app->engine().currentScreen(), 0);  // replay pressed: back at the menu

    // The progress file written at the quit holds the game.
    const auto file = dir.path() / letters::kProgressFileName;
    letters::ProgressValues saved;
    ASSERT_EQ(letters::ReadProgress(file, saved).result, letters::ProgressRead::Loaded);
    // The totals agree with the rounds: 6 rounds of 40 points are 240, and 60 completed tasks are
    // 10 a round.
    EXPECT_EQ(saved.counters[0], 240);  // TotalScore
    EXPECT_EQ(saved.counters[1], 60);   // CompletedTaskAmount
    EXPECT_EQ(saved.counters[2], 0);    // TotalMistakeCount
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"(PhonicMode="False")"), std::string::npos) << text;
}

// --games N: after each game's replay the next begins at the menu, for both builds; the run ends
// after the last, and every game is reported whole.
TEST_F(Autoplay, PlaysSeveralGamesInOneRunEachToItsEnd) {
    for (const char* build : {"letters", "numbers"}) {
        SCOPED_TRACE(build);
        options.build = build;
        options.games = 2;
        // The stream is shared by both builds, and text left from the first would double the
        // counts of the second.
        out.str("");
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        ASSERT_TRUE(app->Start());
        frontEnd = std::make_unique<app::HeadlessFrontEnd>(app->engine());
        auto& player = app::StartAutoplay(app->engine(), options, true, out);
        EXPECT_EQ(app->Run(*frontEnd, out), 0);
        // A player that is stuck ends the run too, so the end of the run alone does not prove that
        // the games were finished.
        EXPECT_FALSE(player.stuck()) << out.str();
        EXPECT_EQ(player.gamesPlayed(), 2);
        EXPECT_EQ(player.roundsReported(), 12);
        // Kept in a variable because the regex iterators point into the string and need it to
        // outlive them.
        const std::string text = out.str();
        static const std::regex roundLine(R"(Round (\d+): )"), gameLine(R"(Game over: 6 rounds, )");
        std::vector<int> numbers;
        for (std::sregex_iterator it(text.begin(), text.end(), roundLine), end; it != end; ++it)
            numbers.push_back(std::stoi((*it)[1]));
        // Numbering starts again at 1 with the second game, while roundsReported counts on to 12.
        EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6})) << text;
        EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), gameLine), std::sregex_iterator()), 2) << text;
        EXPECT_EQ(app->engine().currentScreen(), options.build == "numbers" ? 1 : 0) << "replay pressed: back at the menu";
        app.reset();
    }
}

TEST_F(Autoplay, AShareOfMistakesMakesWrongAnswersFirst) {
    const struct {
        double share;
        int minMistakes, maxMistakes;
    } cases[] = {{0, 0, 0}, {1, 7, 40}};  // at 1: every task that offers a wrong choice gets one
    // The case without mistakes comes first, so any progress it leaves in the shared folder adds
    // no mistakes to the second case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        options.mistakes = c.share;
        out.str("");
        auto& player = Start();
        ASSERT_TRUE(FramesUntil([&] { return player.roundsReported() == 1; }, 300)) << out.str();
        const auto rounds = Rounds(out.str());
        ASSERT_EQ(rounds.size(), 1u);
        EXPECT_GE(rounds[0].mistakes, c.minMistakes);
        EXPECT_LE(rounds[0].mistakes, c.maxMistakes);
        // The report must agree with the game's own count, which shows that the wrong answers
        // really reached the game.
        EXPECT_EQ(letters::GameManager::Existing()->TotalMistakeCount, rounds[0].mistakes);
        app.reset();
    }
}

// A round of each kind, one test each so that they run side by side: every language, phonic
// and not, every difficulty.
struct RoundCase {
    const char* language;
    bool phonic;
    quarn::enums::GameDifficulty difficulty;
};

class AutoplayRound : public Autoplay, public testing::WithParamInterface<RoundCase> {};

TEST_P(AutoplayRound, IsSolvedWithoutAMistake) {
    const RoundCase& c = GetParam();
    options.language = c.language;
    auto& player = Start();
    // Set before this test steps its first frame, so that the first round is already played at
    // this difficulty.
    player.difficulty = c.difficulty;
    auto* driver = letters::GameManager::Instance();
    // The mode can only be flipped, so it is read first and toggled only when it differs; the
    // check below makes sure that the flip took hold.
    if (c.phonic != driver->phonicMode()) driver->TogglePhonicMode();
    ASSERT_EQ(driver->phonicMode(), c.phonic);
    ASSERT_TRUE(FramesUntil([&] { return player.roundsReported() == 1; }, 300)) << out.str();
    const auto rounds = Rounds(out.str());
    ASSERT_EQ(rounds.size(), 1u) << out.str();
    EXPECT_EQ(rounds[0].difficulty, quarn::enums::ToString(c.difficulty));
    EXPECT_EQ(rounds[0].points, 40);
    EXPECT_EQ(rounds[0].mistakes, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AutoplayRound,
                         testing::Values(RoundCase{"EN", true, quarn::enums::GameDifficulty::Medium},
                                         RoundCase{"FI", true, quarn::enums::GameDifficulty::Hard},
                                         RoundCase{"RU", false, quarn::enums::GameDifficulty::Hard},
                                         RoundCase{"JA", false, quarn::enums::GameDifficulty::Medium},
                                         RoundCase{"FI", true, quarn::enums::GameDifficulty::Easy}),
                         [](const testing::TestParamInfo<RoundCase>& round) {
                             // Test names must be unique within the suite. FI appears twice as
                             // phonic, and the difficulty tells the two apart: FIPhonicHard and
                             // FIPhonicEasy.
                             return std::string(round.param.language) + (round.param.phonic ? "Phonic" : "") +
                                    std::string(quarn::enums::ToString(round.param.difficulty));
                         });

// The autoplayer only touches: a pane over the whole screen that catches every touch holds it
// back at the first task, and once the pane goes it plays on.
TEST_F(Autoplay, AGameThatStopsMovingIsReportedAndEndsTheRun) {
    auto& player = Start();
    // Waits until the player is about to touch something, so that the pane falls on a task that is
    // ready for an answer.
    ASSERT_TRUE(FramesUntil([&] { return player.waitingForInput(); }, 30));
    // A pane over everything: no touch reaches the task, so the game cannot move on.
    auto& pane = app->engine().CreateObject("Pane");
    // The high order puts the pane above the game's own canvases, so touches meet it first.
    pane.AddComponent<engine::Canvas>().sortingOrder = 100;
    pane.transform().size = {1920, 1080};
    pane.AddComponent<engine::Image>().color = {0, 0, 0, 0.01f};
    testing_support::LogCapture log;
    const double heldFrom = app->engine().time();
    // The condition never holds, so the frames go on until the player quits or five seconds past
    // its patience. The result is false either way, and the checks below tell which it was.
    EXPECT_FALSE(FramesUntil([] { return false; }, heldFrom + app::Autoplayer::kStuckSeconds + 5));
    EXPECT_TRUE(player.stuck());
    EXPECT_TRUE(app->engine().quitting());
    // The report comes once, not again in every frame that follows.
    EXPECT_EQ(log.Count("Autoplay: the game has not moved on"), 1u);
}

TEST_F(Autoplay, ActsOnlyThroughTouchesThatReachTheTask) {
    auto& player = Start();
    ASSERT_TRUE(FramesUntil([&] { return player.waitingForInput(); }, 30));
    auto* driver = letters::GameManager::Existing();
    ASSERT_EQ(driver->currentTaskIndex(), 0);

    auto& pane = app->engine().CreateObject("Pane");
    pane.AddComponent<engine::Canvas>().sortingOrder = 100;
    pane.transform().size = {1920, 1080};
    pane.AddComponent<engine::Image>().color = {0, 0, 0, 0.01f};
    const double heldFrom = app->engine().time();
    // Only lets time pass, so the result is not used. The 20 seconds must stay below
    // kStuckSeconds, or the player would give up and end the run before the pane is taken away.
    FramesUntil([] { return false; }, heldFrom + 20);
    EXPECT_EQ(driver->currentTaskIndex(), 0);
    // With the index still 0 and no mistake counted, neither a right nor a wrong answer got
    // through the pane.
    EXPECT_EQ(driver->currentTask()->mistakeCount(), 0);

    app->engine().Destroy(&pane);
    // Index 2 means that two tasks are done, in the 40 seconds left after the pane has gone.
    ASSERT_TRUE(FramesUntil([&] { return driver->currentTaskIndex() >= 2; }, heldFrom + 60));
}

TEST_F(Autoplay, TheSameSeedPlaysTheSameRound) {
    // Half the share leaves the player choices to make, so the equal reports cover its own
    // decisions as well as the game's.
    options.mistakes = 0.5;
    std::string first;
    for (int run = 0; run < 2; ++run) {
        out.str("");
        auto& player = Start();
        ASSERT_TRUE(FramesUntil([&] { return player.roundsReported() == 1; }, 300));
        if (run == 0) first = out.str();
        else EXPECT_EQ(out.str(), first);
        app.reset();
        // The second run would otherwise begin from the progress of the first and could play a
        // different round. It is removed after the reset, when the app can no longer write it.
        std::filesystem::remove_all(dir.path() / letters::kProgressFileName);
    }
}

TEST_F(Autoplay, PlaysByDefaultOnlyTheHeadlessLettersBuildThatNothingElseDrives) {
    // Begins with options that do start the autoplayer and changes one field in each copy, so each
    // refusal has a single cause. A frame limit counts as driving the run, just as a script does.
    app::Options letters;
    letters.headless = true;
    EXPECT_TRUE(app::AutoplayByDefault(letters));
    auto demo = letters;
    demo.build = "demo";
    EXPECT_FALSE(app::AutoplayByDefault(demo));
    auto scripted = letters;
    scripted.script = "x.script";
    EXPECT_FALSE(app::AutoplayByDefault(scripted));
    auto counted = letters;
    counted.frames = 10;
    EXPECT_FALSE(app::AutoplayByDefault(counted));
}

}  // namespace
