// The autoplayer on the real numbers build, headless: through the menu and the intro, every
// task of the round, the station's drag onto the train, the score screen and the success
// station. The number tasks are stood in for by a small probe task with a right and a wrong
// button (the tasks have their own tests), whose moves this file registers.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/NumberMoves.h"
#include "app/autoplay/NumbersAutoplayer.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/RoundTable.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

using testing_support::TempDir;

class ButtonProbe : public numbers::NumberloopBaseTask {
public:
    engine::Ref<engine::GameObject> right;
    engine::Ref<engine::GameObject> wrong;
    bool Initialize(std::string_view, const numbers::TaskArguments&) override {
        InitializeTask(0);
        return true;
    }
};

engine::GameObject& ProbeButton(engine::Engine& engine, engine::GameObject& root, const char* name, float x,
                                std::function<void()> press) {
    auto& object = engine.CreateObject(name, &root);
    object.transform().localPosition = {x, 150, 0};
    object.transform().size = {200, 200};
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>().onClick.AddPersistentListener(std::move(press));
    return object;
}

engine::GameObject& BuildProbe(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = engine.CreateObject("ButtonProbe", parent);
    root.transform().size = {1920, 1080};
    auto& probe = root.AddComponent<ButtonProbe>();
    probe.right = &ProbeButton(engine, root, "Right", 300, [p = engine::Ref(probe)] { if (p) p->OnCorrectAnswer(); });
    probe.wrong = &ProbeButton(engine, root, "Wrong", -100, [p = engine::Ref(probe)] { if (p) p->OnWrongAnswer(); });
    auto& blocker = engine.CreateObject("TouchBlocker", &root);
    blocker.transform().size = {1920, 1080};
    blocker.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    return root;
}

const app::NumberMovesRegistration probeMoves(
    [](engine::Engine& engine, numbers::NumberloopBaseTask& task, std::mt19937_64&) -> std::optional<app::TaskMoves> {
        auto* probe = dynamic_cast<ButtonProbe*>(&task);
        if (!probe) return std::nullopt;
        app::TaskMoves moves;
        if (probe->right && app::Touchable(engine, *probe->right))
            moves.right = app::Move{app::Move::Kind::Tap, probe->right.get(), {}, true, {}};
        if (probe->wrong && app::Touchable(engine, *probe->wrong))
            moves.wrong = app::Move{app::Move::Kind::Tap, probe->wrong.get(), {}, false, {}};
        return moves;
    });

struct RoundLine {
    std::string difficulty;
    int points, mistakes, percent;
    std::string animal;
};

std::vector<RoundLine> Rounds(const std::string& out) {
    static const std::regex line(R"(Round \d+: (\w+), (\d+) points, (\d+) mistakes, (\d+) %, animal (\w+))");
    std::vector<RoundLine> rounds;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        rounds.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), (*it)[5]});
    return rounds;
}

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

    app::AutoplayRun& Start() {
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        EXPECT_TRUE(app->Start());
        for (const auto path : {numbers::kCompareTask, numbers::kCountTask, numbers::kCalculationTask, numbers::kArrangeTask,
                                numbers::kBalloonTapTask, numbers::kPairsTask, numbers::kPuzzleTask})
            app->engine().templates().Register(std::string(path), BuildProbe);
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
    ASSERT_EQ(rounds.size(), 6u) << out.str();
    const char* difficulties[] = {"Easy", "Medium", "Hard", "Hard", "Hard", "Hard"};
    std::set<std::string> animals;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rounds[i].difficulty, difficulties[i]);
        EXPECT_EQ(rounds[i].points, 44);
        EXPECT_EQ(rounds[i].mistakes, 0);
        EXPECT_EQ(rounds[i].percent, 100);
        animals.insert(rounds[i].animal);
    }
    EXPECT_EQ(animals.size(), 6u) << "an animal boards once";
    EXPECT_NE(out.str().find("Game over: 6 rounds, 264 points, 0 mistakes, 100 %"), std::string::npos) << out.str();
    EXPECT_EQ(app->engine().currentScreen(), 1) << "replay pressed: back at the menu";
}

TEST_F(NumbersAutoplay, WithEveryAnswerWrongFirstTheGameStaysEasy) {
    options.mistakes = 1;
    auto& player = Start();
    while (player.roundsReported() < 2 && frontEnd->Frame() && app->engine().time() < 400) {}
    const auto rounds = Rounds(out.str());
    ASSERT_EQ(rounds.size(), 2u) << out.str();
    EXPECT_EQ(rounds[0].difficulty, "Easy");
    EXPECT_EQ(rounds[0].points, 44);
    EXPECT_EQ(rounds[0].mistakes, 11);
    EXPECT_EQ(rounds[0].percent, 75);
    EXPECT_EQ(rounds[1].difficulty, "Easy") << "11 wrong answers lower the difficulty, and Easy stays Easy";
}

TEST_F(NumbersAutoplay, ASeedReplaysTheSameGame) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        out.str("");
        options.seed = 21;
        auto& player = Start();
        while (player.roundsReported() < 2 && frontEnd->Frame() && app->engine().time() < 300) {}
        if (run == 0) first = out.str();
        app.reset();
    }
    EXPECT_EQ(out.str(), first);
    EXPECT_EQ(Rounds(first).size(), 2u);
}

}  // namespace
