// The numbers round driver over whole rounds on the real game screen: the round lists, the first
// task, the kept station, the difficulty table, the success station and the score screen.

#include "numbers/RoundTable.h"
#include "tests/numbers/RoundWorld.h"

#include <gtest/gtest.h>

#include <map>

namespace numbers_tests {
namespace {

using numbers::RoundEntry;

// Pins the six task lists as literal data, then plays rounds built from them through the driver,
// station and score screen. The driver expands table entries into probe tasks with a station
// behind them; a test reports answers on the current task, lets simulated time pass for the
// train's move, seats an animal and presses continue. The later tests watch what the driver
// carries from round to round: the kept station, the scores and the after-reward flag. Order
// matters: templates are replaced before StartGame, and Continue needs the score screen that a
// finished round brings up.
TEST(RoundTable, TheSixListsAreAsTabled) {
    using numbers::RoundTable;
    // Writes each entry out count times, so an entry with count 3 gives three equal names and the
    // list reads in playing order. Parameters are dropped here, which is why some entries are
    // compared in full further down.
    const auto names = [](GameDifficulty d, bool afterReward) {
        std::vector<std::string> out;
        for (const auto& e : RoundTable(d, afterReward))
            for (int i = 0; i < e.count; ++i) out.push_back(std::string(e.initializer));
        return out;
    };
    using V = std::vector<std::string>;
    const std::string which = "InitializeWhichNumberTask", most = "InitializeMostShapesTask", least = "InitializeLeastShapesTask",
                      x = "InitializeXShapesTask", notNumber = "InitializeWhichNotNumberTask",
                      smallest = "InitializeSmallestNumberTask", biggest = "InitializeBiggestNumberTask",
                      puzzle = "InitializePuzzleTask", arrange = "InitializeArrangeObjectsTask", pattern = "InitializePatternTask",
                      count = "InitializeCountTask", calc = "InitializeCalculationTask", balloon = "InitializeBalloonTapTask",
                      pairs = "InitializePairsTask";
    EXPECT_EQ(names(GameDifficulty::Easy, false), (V{which, which, which, puzzle, most, most, most, arrange, notNumber, notNumber, notNumber}));
    EXPECT_EQ(names(GameDifficulty::Easy, true), (V{least, least, least, puzzle, x, x, x, arrange, smallest, smallest, smallest}));
    EXPECT_EQ(names(GameDifficulty::Medium, false), (V{x, x, x, puzzle, count, count, count, arrange, biggest, biggest, biggest}));
    EXPECT_EQ(names(GameDifficulty::Medium, true), (V{which, which, which, pattern, count, count, count, arrange, biggest, biggest, balloon}));
    EXPECT_EQ(names(GameDifficulty::Hard, false), (V{calc, calc, calc, arrange, calc, calc, calc, pattern, calc, calc, pairs}));
    // The calculation entry before the pairs counts only once here, so this round has ten tasks
    // where the other five lists have eleven.
    EXPECT_EQ(names(GameDifficulty::Hard, true), (V{calc, calc, calc, arrange, calc, calc, calc, pattern, calc, pairs}));
    // A value outside the three difficulties gives an empty list, not the list of a neighbouring
    // difficulty.
    EXPECT_TRUE(RoundTable(static_cast<GameDifficulty>(4), false).empty());

    // A sample of the parameters, in the tables' order.
    const auto& hard = RoundTable(GameDifficulty::Hard, false);
    // These indexes count entries, not tasks: entry 0 alone covers the first three tasks of the
    // round.
    EXPECT_EQ(hard[0], (RoundEntry{numbers::kCalculationTask, calc,
                                   {{"plusCalculation", 1}, {"min", 2}, {"max", 6}, {"missingItemIndex", 2}}, 3}));
    // Ten tasks (3 + 1 + 3 + 1 + 2) come before this entry, so the pairs task is the eleventh of
    // the round.
    EXPECT_EQ(hard[5], (RoundEntry{numbers::kPairsTask, pairs,
                                   {{"wantedPairSum", 8}, {"numberOfBalloons", 6}, {"minNumber", 1}, {"maxNumber", 7}}, 1}));
    // The pattern task is built from the arrange template; only the initialiser and its parameters
    // tell the two apart.
    EXPECT_EQ(RoundTable(GameDifficulty::Medium, true)[1],
              (RoundEntry{numbers::kArrangeTask, pattern,
                          {{"missingItemAmount", 1}, {"couldItemRepeat", 1}, {"predeterminedMissingSlotNumber", 5}}, 1}));
    EXPECT_EQ(RoundTable(GameDifficulty::Medium, true)[5].templatePath, numbers::kBalloonTapTask);
    EXPECT_EQ(RoundTable(GameDifficulty::Easy, true)[2],
              (RoundEntry{numbers::kCompareTask, x, {{"min", 1}, {"max", 5}, {"usePentagons", 0}}, 3}));
}

// Compares the driver's list with the table itself rather than with literals, so it checks the
// expansion and the layout and stays valid when a table's contents change, as long as Easy still
// adds up to eleven tasks.
TEST(RoundFlow, TheRoundIsBuiltInTableOrderAndLaidOutOneTaskDistanceApart) {
    RoundWorld world;
    world.StartGame(GameDifficulty::Easy);
    const auto tasks = world.driver().taskListInUse();
    ASSERT_EQ(tasks.size(), 12u);
    std::vector<RoundEntry> expected;
    for (const auto& entry : numbers::RoundTable(GameDifficulty::Easy, false))
        for (int i = 0; i < entry.count; ++i) expected.push_back(entry);
    // Stops one short of the end because the last task is the station, which is no probe and has
    // no table entry.
    for (std::size_t i = 0; i + 1 < tasks.size(); ++i) {
        auto* probe = dynamic_cast<ProbeTask*>(tasks[i]);
        ASSERT_NE(probe, nullptr) << i;
        EXPECT_EQ(probe->initializer, expected[i].initializer) << i;
        EXPECT_EQ(probe->arguments, expected[i].arguments) << i;
    }
    EXPECT_NE(dynamic_cast<numbers::Station*>(tasks.back()), nullptr);
    // Positions are relative to the holder that carries the tasks: task 0 stands at 0, task 1 at
    // 1920 and the station, at index 11, at 21120.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        EXPECT_FLOAT_EQ(tasks[i]->transform().localPosition.x, static_cast<float>(i) * 1920.0f) << i;
}

// The holder still at 0 shows that nothing travelled, and the count of 1 that StartTask ran once,
// without waiting for an arrival as later tasks do.
TEST(RoundFlow, TheFirstTaskStartsWhereItStandsWithoutAMove) {
    RoundWorld world;
    world.StartGame();
    auto* first = dynamic_cast<ProbeTask*>(world.driver().currentTask());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world.driver().currentTaskIndex(), 0);
    EXPECT_EQ(first->starts, 1);
    EXPECT_FALSE(first->touchBlocker->activeSelf());
    EXPECT_FLOAT_EQ(world.driver().taskHolder()->transform().localPosition.x, 0);
}

// The instruction would slide under the screen's corner controls while the train travels.
TEST(RoundFlow, AnInstructionShowsOnlyWhileTheTrainStandsAtItsTask) {
    RoundWorld world;
    world.StartGame();
    const auto tasks = world.driver().taskListInUse();
    ASSERT_GE(tasks.size(), 3u);
    const auto shown = [](numbers::NumberloopBaseTask* task) { return task->taskDescription->gameObject().activeSelf(); };
    EXPECT_TRUE(shown(tasks[0]));
    EXPECT_FALSE(shown(tasks[1]));
    EXPECT_FALSE(shown(tasks[2])) << "the tasks ahead wait with theirs hidden";
    tasks[0]->OnCorrectAnswer();
    // Halfway through the move: long enough for the old instruction to be hidden, too short for
    // the train to arrive and show the next one.
    world.world.Seconds(0.5);
    EXPECT_FALSE(shown(tasks[0])) << "the task left behind";
    EXPECT_FALSE(shown(tasks[1])) << "the task the train travels to";
    // Brings the total to 1.05 s, the same wait the round helpers use for one move.
    world.world.Seconds(0.55);
    ASSERT_EQ(world.driver().currentTask(), tasks[1]);
    EXPECT_TRUE(shown(tasks[1])) << "the train has arrived";
}

// A task that cannot be built must cost the round only that task. With the puzzle gone and all
// nine compare tasks refused, the Easy list of eleven shrinks to the arrange task, and the round
// must still reach its station and score screen.
TEST(RoundFlow, AMissingTemplateOrARefusedInitialiserLeavesTheTaskOutAndTheRoundPlays) {
    RoundWorld world;
    // No puzzle at all, and compare tasks whose initialisers refuse their values.
    world.engine().templates().Register(std::string(numbers::kPuzzleTask), nullptr);
    // Registering again under the same path replaces the probe that RoundWorld put there, so this
    // has to come after the world is built and before StartGame instantiates the tasks.
    world.engine().templates().Register(std::string(numbers::kCompareTask),
                                        [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
                                            auto& root = e.CreateObject("Throwing", parent);
                                            struct Throwing : ProbeTask {
                                                bool Initialize(std::string_view, const numbers::TaskArguments& a) override {
                                                    // Passes a fixed name in place of the real one,
                                                    // which makes the probe throw its invalid_argument
                                                    // whatever the table asked for; the driver has to
                                                    // catch it and log its text.
                                                    return ProbeTask::Initialize("Throw", a);
                                                }
                                            };
                                            root.AddComponent<Throwing>();
                                            return root;
                                        });
    world.StartGame();
    EXPECT_TRUE(world.log.Contains("no template \"Tasks/PuzzleTask\""));
    // One line per entry of the table: its three tasks go together.
    EXPECT_EQ(world.log.Count("refused its parameters (min must be below max)"), 3u);
    // The arrange task and the station remain.
    EXPECT_EQ(world.driver().taskListInUse().size(), 2u);
    world.PlayRound();
    EXPECT_TRUE(world.ScoreScreenShown());
}

TEST(RoundFlow, TaskDistanceIsTheScreenWidthButNeverBelow1920) {
    // Each width gets a world of its own because the screen size is part of the engine's
    // configuration. The distance is the larger of the width and 1920, so 1280 is raised to 1920
    // while 2560 is kept.
    for (const auto& [width, distance] : std::map<int, int>{{1280, 1920}, {1920, 1920}, {2560, 2560}}) {
        engine::EngineConfig config;
        config.screenWidth = width;
        RoundWorld world(config);
        EXPECT_EQ(world.driver().TaskDistance, distance) << width;
    }
}

// The station that ends a round is reused as task 0 of the next one, so the player leaves from
// where the animal boarded. The new round's first number task is therefore at index 1 and needs a
// move before it starts.
TEST(RoundFlow, ALaterRoundStartsAtTheKeptStationAndMovesToTask1) {
    RoundWorld world;
    world.StartGame();
    world.PlayRound();
    auto* station = world.CurrentStation();
    ASSERT_NE(station, nullptr);
    ASSERT_TRUE(world.ScoreScreenShown());
    // Checked before continue is pressed: the station has already been moved to the start of the
    // row while the score screen is up.
    EXPECT_FLOAT_EQ(station->transform().localPosition.x, 0);
    world.Continue();
    EXPECT_FALSE(world.ScoreScreenShown());
    const auto tasks = world.driver().taskListInUse();
    ASSERT_FALSE(tasks.empty());
    EXPECT_EQ(tasks.front(), station);
    // The index moves on as soon as the journey begins, so currentTask names the destination while
    // the train is still on its way.
    EXPECT_EQ(world.driver().currentTaskIndex(), 1);
    auto* next = dynamic_cast<ProbeTask*>(world.driver().currentTask());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->starts, 0) << "it starts when the train arrives";
    world.world.Seconds(1.05);
    EXPECT_EQ(next->starts, 1);
    EXPECT_FALSE(station->gameObject().activeSelf()) << "the station left behind";
}

// One row of the difficulty rule: the difficulty played, the wrong answers given in that round,
// and the difficulty and list variant expected for the next.
struct DifficultyCase {
    GameDifficulty from;
    int wrongAnswers;
    GameDifficulty to;
    bool afterReward;
};

class DifficultyTable : public ::testing::TestWithParam<DifficultyCase> {};

// A single task can carry the whole count because the difficulty tally, unlike the per-task
// mistake count, has no cap of four: seven wrong answers on one task count as seven.
TEST_P(DifficultyTable, TheNextRoundFollowsTheWrongAnswersOfTheRound) {
    const auto& c = GetParam();
    RoundWorld world;
    world.StartGame(c.from);
    // The wrong answers all go to the round's first task.
    for (int i = 0; i < c.wrongAnswers; ++i) world.driver().currentTask()->OnWrongAnswer();
    world.PlayRound();
    world.Continue();
    EXPECT_EQ(world.driver().gameDifficulty(), c.to);
    EXPECT_EQ(world.driver().incrementDifficultyAfterReward(), c.afterReward);
    EXPECT_EQ(world.log.Count("the after-reward lists from now on"), c.afterReward ? 1u : 0u);
    // The tally starts afresh for the new round, so earlier mistakes cannot push the difficulty
    // down later.
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 0);
    // Index 0 holds the kept station, so the first task taken from the new table is at 1.
    auto* probe = dynamic_cast<ProbeTask*>(world.driver().taskListInUse().at(1));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->initializer, numbers::RoundTable(c.to, c.afterReward).front().initializer);
}

using D = GameDifficulty;
// The rows sit on the edges of the three bands: up to 2 wrong answers move one difficulty up, 3 to
// 6 keep it but switch to the after-reward lists, and 7 moves one down. Easy cannot go lower and
// Hard cannot go higher, so both stay where they are at those ends.
INSTANTIATE_TEST_SUITE_P(
    Rounds, DifficultyTable,
    ::testing::Values(DifficultyCase{D::Easy, 0, D::Medium, false}, DifficultyCase{D::Easy, 2, D::Medium, false},
                      DifficultyCase{D::Easy, 3, D::Easy, true}, DifficultyCase{D::Easy, 6, D::Easy, true},
                      DifficultyCase{D::Easy, 7, D::Easy, false}, DifficultyCase{D::Medium, 0, D::Hard, false},
                      DifficultyCase{D::Medium, 2, D::Hard, false}, DifficultyCase{D::Medium, 3, D::Medium, true},
                      DifficultyCase{D::Medium, 6, D::Medium, true}, DifficultyCase{D::Medium, 7, D::Easy, false},
                      DifficultyCase{D::Hard, 0, D::Hard, false}, DifficultyCase{D::Hard, 2, D::Hard, false},
                      DifficultyCase{D::Hard, 3, D::Hard, true}, DifficultyCase{D::Hard, 6, D::Hard, true},
                      DifficultyCase{D::Hard, 7, D::Medium, false}),
    [](const auto& tested) {
        // Gives names such as Easy_3Wrong. Test names within a suite must be unique, so a new row
        // needs a new pair of difficulty and count.
        return quarn::enums::ToString(tested.param.from) + "_" + std::to_string(tested.param.wrongAnswers) + "Wrong";
    });

// Restarting clears the score and the passengers but not the after-reward flag, so a new Easy game
// opens with the least-shapes task instead of the which-number task.
TEST(RoundFlow, TheAfterRewardListsStayAfterRestart) {
    RoundWorld world;
    world.StartGame(GameDifficulty::Easy);
    for (int i = 0; i < 3; ++i) world.driver().currentTask()->OnWrongAnswer();
    world.PlayRound();
    world.Continue();
    ASSERT_TRUE(world.driver().incrementDifficultyAfterReward());
    world.driver().RestartGame();
    world.world.Frames(2);
    EXPECT_EQ(world.engine().currentScreen(), 1);
    EXPECT_EQ(world.driver().RoundScore, 0);
    EXPECT_EQ(world.driver().friendsOnTrain(), 0);
    world.StartGame(GameDifficulty::Easy);
    EXPECT_TRUE(world.driver().incrementDifficultyAfterReward());
    auto* first = dynamic_cast<ProbeTask*>(world.driver().currentTask());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->initializer, "InitializeLeastShapesTask");
    // Three wrong answers land in the middle band again; with the flag already set, the log must
    // not gain a second line.
    for (int i = 0; i < 3; ++i) world.driver().currentTask()->OnWrongAnswer();
    world.PlayRound();
    world.Continue();
    EXPECT_EQ(world.log.Count("the after-reward lists from now on"), 1u) << "the switch is logged once";
}

// An empty table still gets its station, which is then the current task from the start, with no
// number task before it.
TEST(RoundFlow, AnOtherDifficultyBuildsARoundOfTheStationAlone) {
    RoundWorld world;
    world.StartGame(static_cast<GameDifficulty>(5));
    ASSERT_EQ(world.driver().taskListInUse().size(), 1u);
    EXPECT_NE(world.CurrentStation(), nullptr);
}

TEST(RoundFlow, TheScoresAddUpOverTheRoundsOfAGame) {
    RoundWorld world;
    world.StartGame();
    world.PlayRound(1);
    // Eleven tasks at 4 points each give 44, and one wrong answer per task gives 11 mistakes, so
    // the screen shows (44 - 11) / 44 = 75%.
    EXPECT_EQ(world.driver().RoundScore, 44);
    EXPECT_EQ(world.driver().MistakeCount, 11);
    EXPECT_EQ(world.scoreScreen().scorePercent->text, "75%");
    world.Continue();
    world.PlayRound(0);
    // Those 11 mistakes keep the game on Easy, whose list again has eleven tasks, so a flawless
    // round adds another 44 points.
    EXPECT_EQ(world.driver().RoundScore, 88);
    EXPECT_EQ(world.driver().MistakeCount, 11);
    // The percentage covers the whole game, not the last round: (88 - 11) / 88 is 87.5%, and the
    // fraction is dropped.
    EXPECT_EQ(world.scoreScreen().scorePercent->text, "87%");
}

}  // namespace
}  // namespace numbers_tests
