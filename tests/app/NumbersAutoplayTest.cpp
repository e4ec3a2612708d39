// The autoplayer on the real numbers build, headless: through the menu and the intro, every
// task of the round, the station's drag onto the train, the score screen and the success
// station.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/NumbersAutoplayer.h"
#include "engine/scene/Engine.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/RoundTable.h"
#include "tests/support/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace {

using testing_support::TempDir;

// The points of a faultless round at that difficulty: 4 for each task of the round whose
// template the build has (a task the build lacks is left out of the round).
int FaultlessPoints(engine::Engine& engine, quarn::enums::GameDifficulty difficulty) {
    int points = 0;
    // The false asks for the list that is not the after-reward one. An entry of count 3 whose
    // template exists adds 4 * 3 = 12 points; one without a template adds nothing.
    for (const auto& entry : numbers::RoundTable(difficulty, false))
        if (engine.templates().Contains(entry.templatePath)) points += 4 * entry.count;
    return points;
}

struct RoundLine {
    std::string difficulty;
    int points, mistakes, percent;
    std::string animal;
};

// Reads the rounds back from the autoplayer's text in the order they were printed. "Round 2:
// Medium, 40 points, 0 mistakes, 100 %, animal Lion" becomes {"Medium", 40, 0, 100, "Lion"}. Text
// that does not match is skipped, so a change of wording shows up as missing rounds.
std::vector<RoundLine> Rounds(const std::string& out) {
    static const std::regex line(R"(Round \d+: (\w+), (\d+) points, (\d+) mistakes, (\d+) %, animal (\w+))");
    std::vector<RoundLine> rounds;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        rounds.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), (*it)[5]});
    return rounds;
}

// Members are destroyed in reverse order: the front end goes before the app whose engine it was
// given, and the data folder goes last.
class NumbersAutoplay : public testing::Test {
protected:
    NumbersAutoplay() {
        engine::Log::SetEcho(false);
        options.build = "numbers";
        options.headless = true;
        options.autoplay = true;
        options.dataDir = dir.path();
    }
    ~NumbersAutoplay() override { engine::Log::SetEcho(true); }

    // The options are read here, so a test sets its seed or mistakes before calling this. The
    // front end and the autoplayer both need the engine of an app that already exists.
    app::AutoplayRun& Start() {
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        EXPECT_TRUE(app->Start());
        frontEnd = std::make_unique<app::HeadlessFrontEnd>(app->engine());
        return app::StartAutoplay(app->engine(), options, true, out);
    }

    TempDir dir;
    app::Options options;
    std::unique_ptr<app::App> app;
    std::unique_ptr<app::HeadlessFrontEnd> frontEnd;
    std::ostringstream out;
};

TEST_F(NumbersAutoplay, PlaysAFaultlessGameThroughTheIntroToTheSuccessStationAndQuits) {
    auto& player = Start();
    EXPECT_NE(dynamic_cast<app::NumbersAutoplayer*>(&player), nullptr);
    EXPECT_EQ(app->Run(*frontEnd, out), 0);
    EXPECT_FALSE(player.stuck());
    const auto rounds = Rounds(out.str());
    // This must stop the test on failure: the loop below indexes difficulties by round, and a
    // seventh round would read past its end.
    ASSERT_EQ(rounds.size(), 6u) << out.str();
    using D = quarn::enums::GameDifficulty;
    // Each faultless round raises the difficulty one step until Hard, where it stays.
    const D difficulties[] = {D::Easy, D::Medium, D::Hard, D::Hard, D::Hard, D::Hard};
    std::set<std::string> animals;
    int total = 0;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rounds[i].difficulty, quarn::enums::ToString(difficulties[i]));
        const int points = FaultlessPoints(app->engine(), difficulties[i]);
        EXPECT_EQ(rounds[i].points, points);
        total += points;
        EXPECT_EQ(rounds[i].mistakes, 0);
        EXPECT_EQ(rounds[i].percent, 100);
        animals.insert(rounds[i].animal);
    }
    EXPECT_EQ(animals.size(), 6u) << "an animal boards once";
    EXPECT_GT(total, 0);
    EXPECT_NE(out.str().find(fmt::format("Game over: 6 rounds, {} points, 0 mistakes, 100 %", total)), std::string::npos)
        << out.str();
    EXPECT_EQ(app->engine().currentScreen(), 1) << "replay pressed: back at the menu";
}

TEST_F(NumbersAutoplay, WithEveryAnswerWrongFirstTheGameStaysEasy) {
    options.mistakes = 1;
    auto& player = Start();
    // Ends at the second report, when a frame returns false, or at 400 on the engine's clock, so a
    // stuck player fails the size check below instead of hanging.
    while (player.roundsReported() < 2 && frontEnd->Frame() && app->engine().time() < 400) {}
    const auto rounds = Rounds(out.str());
    ASSERT_EQ(rounds.size(), 2u) << out.str();
    EXPECT_EQ(rounds[0].difficulty, "Easy");
    // Wrong taps cost no points: the round still earns the faultless sum, and only its mistakes
    // and percent show them.
    EXPECT_EQ(rounds[0].points, FaultlessPoints(app->engine(), quarn::enums::GameDifficulty::Easy));
    // Each of the nine compare tasks takes a wrong tap first.
    EXPECT_GE(rounds[0].mistakes, 9);
    EXPECT_LT(rounds[0].percent, 100);
    EXPECT_EQ(rounds[1].difficulty, "Easy") << "7 or more wrong answers lower the difficulty, and Easy stays Easy";
}

TEST_F(NumbersAutoplay, ASeedReplaysTheSameGame) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // Both runs write to this one stream, so the first run's text has to go before the second
        // starts.
        out.str("");
        options.seed = 21;
        auto& player = Start();
        while (player.roundsReported() < 2 && frontEnd->Frame() && app->engine().time() < 300) {}
        if (run == 0) first = out.str();
        app.reset();
    }
    EXPECT_EQ(out.str(), first);
    // Two empty or cut-off outputs would also be equal, so this makes sure that two rounds were
    // really compared.
    EXPECT_EQ(Rounds(first).size(), 2u);
}

}  // namespace
