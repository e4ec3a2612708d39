// The puzzle task on its real layout: which puzzles each difficulty draws (never past the end of
// a shorter list), the puzzles' names and pieces, a wrong piece, and the end: the shine, the
// spoken name heard whole, and only then the right-answer handling, once.

#include "core/Draggable.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/Puzzle.h"
#include "numbers/tasks/PuzzleTask.h"
#include "tests/numbers/NumbersWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace numbers_tests {
namespace {

using numbers::PuzzleTask;

// Runs PuzzleTask from its real prefab and reads back the puzzle, name sound and counters that
// Initialize and the drags leave behind. Tests of the draw reseed the world's random source before
// a task is created, while the tests of play place pieces with Place or a direct drag and then let
// simulated seconds pass. The right-answer handling comes only after the spoken name, so a score
// read straight after the last drop is still 0. Pieces and slots are matched by index throughout.
struct DrawCase {
    GameDifficulty difficulty;
    int puzzles;
};

class PuzzleDraw : public ::testing::TestWithParam<DrawCase> {};

// Each of the 150 seeds gets a task of its own, seeded before it is instantiated so that a failing
// seed can be replayed. The bounds are checked on each draw and the spread after the loop.
TEST_P(PuzzleDraw, ComesFromTheFirstPuzzlesOfTheDifficulty) {
    const auto& c = GetParam();
    NumbersWorld world({"EN", c.difficulty});
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        world->random().Seed(seed);
        auto* object = world->Instantiate("Tasks/PuzzleTask", &world.canvas());
        auto& task = *object->GetComponent<PuzzleTask>();
        ASSERT_TRUE(task.Initialize("InitializePuzzleTask", {}));
        ASSERT_NE(task.currentPuzzle(), nullptr);
        EXPECT_GE(task.puzzleIndex(), 0);
        EXPECT_LT(task.puzzleIndex(), c.puzzles);
        drawn.insert(task.puzzleIndex());
        world->Destroy(object);
        world.world.Frame();
    }
    // Together with the bounds this proves that every index turns up: nine different values within
    // 0 to 8 on Easy can only be all nine. A draw that left out the first or the last puzzle would
    // give eight.
    EXPECT_EQ(static_cast<int>(drawn.size()), c.puzzles);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PuzzleDraw,
                         ::testing::Values(DrawCase{GameDifficulty::Easy, 9}, DrawCase{GameDifficulty::Medium, 15},
                                           DrawCase{GameDifficulty::Hard, 20}),
                         [](const auto& tested) { return std::string(quarn::enums::ToString(tested.param.difficulty)); });

// Hard would draw from 20 puzzles, so a list of three makes an index of 3 or more likely within 40
// seeds if the draw ignored the list's real length.
TEST(PuzzleTask, AShorterListIsDrawnWithinItsEndWithOneLine) {
    NumbersWorld world({"EN", GameDifficulty::Hard});
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        world->random().Seed(seed);
        auto* object = world->Instantiate("Tasks/PuzzleTask", &world.canvas());
        auto& task = *object->GetComponent<PuzzleTask>();
        // The list must be cut before Initialize, since that call draws the puzzle and logs the
        // shortage.
        task.puzzleList.resize(3);
        task.Initialize("InitializePuzzleTask", {});
        EXPECT_LT(task.puzzleIndex(), 3);
        ASSERT_NE(task.currentPuzzle(), nullptr);
        world->Destroy(object);
        world.world.Frame();
    }
    // One line per task; the log folds the forty identical lines into two.
    engine::Log::Flush();
    // The counts follow from the loop: 40 seeds give one full line and 39 repeats. Changing the
    // number of seeds means changing the 39 below.
    EXPECT_EQ(world.log.Count("PuzzleTask: the list holds 3 puzzles, fewer than the 20"), 1u);
    EXPECT_EQ(world.log.Count("... repeated 39 times"), 1u);
}

TEST(PuzzleTask, EveryPuzzleNamesItsNumberAndEachPieceFitsItsPlace) {
    for (const char* language : {"EN", "FI", "RU", "JA"}) {
        NumbersWorld world({language, GameDifficulty::Hard});
        auto* object = world->Instantiate("Tasks/PuzzleTask", &world.canvas());
        auto& task = *object->GetComponent<PuzzleTask>();
        // A copy, because the loop overwrites the task's own list with one puzzle at a time.
        const auto list = task.puzzleList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            task.puzzleList = {list[i]};  // the one puzzle to draw
            task.Initialize("InitializePuzzleTask", {});
            auto& puzzle = *task.currentPuzzle();
            EXPECT_FALSE(puzzle.PuzzleName().empty());
            ASSERT_NE(task.puzzleNameAudio(), nullptr) << language << " " << puzzle.PuzzleName();
            // The sound must be the one of the current language: a puzzle name followed by _FI in
            // the Finnish world, for instance. A sound from another language fails here even
            // though it exists.
            EXPECT_EQ(task.puzzleNameAudio()->name, puzzle.PuzzleName() + "_" + language);
            EXPECT_FALSE(puzzle.NumberShine()->gameObject().activeSelf());
            ASSERT_EQ(puzzle.puzzleParts.size(), puzzle.PuzzleSlots().size());
            EXPECT_EQ(task.puzzlePieceCount(), static_cast<int>(puzzle.PuzzleSlots().size()));
            std::set<std::string> values;
            for (std::size_t k = 0; k < puzzle.puzzleParts.size(); ++k) {
                // This pairing by index is what Place relies on: piece k belongs in slot k.
                EXPECT_EQ(puzzle.puzzleParts[k]->Value, puzzle.PuzzleSlots()[k]->value());
                values.insert(puzzle.PuzzleSlots()[k]->value());
            }
            // The set drops duplicates, so slots valued 1, 2, 2 and 3 would leave three values for
            // four slots and fail.
            EXPECT_EQ(values.size(), puzzle.PuzzleSlots().size()) << "no piece fits two places";
            // The task is used again for the next entry, so the finished puzzle is removed here
            // before Initialize brings in another.
            world->Destroy(&puzzle.gameObject());
        }
        // Shows that the loop covered as many puzzles as Hard can draw.
        EXPECT_EQ(list.size(), 20u);
        EXPECT_EQ(task.taskDescription->text, world->localization().Get("PUZZLE_TASK", "Numberloop"));
        // The message after the check is evaluated only on failure, so front() is never called on
        // an empty list.
        EXPECT_TRUE(world.MissingResources().empty()) << language << ": " << world.MissingResources().front();
    }
}

TEST(PuzzleTask, APictureNameWithoutUnderscoreIsSpokenWhole) {
    NumbersWorld world;
    auto& task = world.Start<PuzzleTask>("Tasks/PuzzleTask", "InitializePuzzleTask");
    auto& puzzle = *task.currentPuzzle();
    // In the usual case the name is the picture's name without its ending: a sprite called
    // x_puzzle gives x.
    EXPECT_EQ(puzzle.PuzzleName() + "_puzzle", puzzle.puzzleImage->sprite->name);
    puzzle.puzzleImage->sprite = world.driver().taskObjectAtlas->GetSprite("star");
    // Initialized again after the swap, with callbacks that do nothing, so that the name expected
    // below belongs to the new sprite.
    puzzle.InitializePuzzle(&task, [] {}, [] {});
    EXPECT_EQ(puzzle.PuzzleName(), "star");
}

// Drops a piece on the slot with the same index, which is its right place.
void Place(NumbersWorld& world, numbers::Puzzle& puzzle, std::size_t piece) {
    world.Drag(puzzle.puzzleParts[piece]->gameObject(), puzzle.PuzzleSlots()[piece]->gameObject());
}

// The task counts its own mistakes, apart from the driver's two counters. One wrong drop therefore
// raises the task's count to 1 and leaves both of the driver's at 0.
TEST(PuzzleTask, AWrongPieceTakesTheFireworksButNoRoundMistake) {
    NumbersWorld world;
    auto& task = world.Start<PuzzleTask>("Tasks/PuzzleTask", "InitializePuzzleTask", {}, false);
    auto& puzzle = *task.currentPuzzle();
    world.Drag(puzzle.puzzleParts[0]->gameObject(), puzzle.PuzzleSlots()[1]->gameObject());
    EXPECT_FALSE(puzzle.PuzzleSlots()[1]->CorrectValueSet());
    EXPECT_EQ(task.mistakeCount(), 1);
    EXPECT_EQ(world.driver().MistakeCount, 0);
    EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 0);
    // The loop below begins with piece 0, the one just dropped wrongly, so some time passes before
    // it is dragged again.
    world.world.Seconds(0.6);
    for (std::size_t i = 0; i < puzzle.puzzleParts.size(); ++i) Place(world, puzzle, i);
    world.world.Seconds(3);
    // The full score of 4 is still given after a mistake; only the fireworks are missing, unlike
    // in the faultless run of the next test.
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_EQ(world.driver().fireworks(), nullptr);
}

TEST(PuzzleTask, TheLastPieceShinesAndTheNameIsHeardWholeBeforeTheTaskEnds) {
    NumbersWorld world;
    auto& task = world.Start<PuzzleTask>("Tasks/PuzzleTask", "InitializePuzzleTask", {}, false);
    auto& puzzle = *task.currentPuzzle();
    const auto count = puzzle.puzzleParts.size();
    // Stops one short, so with four pieces 0, 1 and 2 are placed and the shine must still be
    // hidden.
    for (std::size_t i = 0; i + 1 < count; ++i) Place(world, puzzle, i);
    EXPECT_FALSE(puzzle.NumberShine()->gameObject().activeSelf());
    Place(world, puzzle, count - 1);
    EXPECT_TRUE(puzzle.NumberShine()->gameObject().activeSelf());
    EXPECT_TRUE(task.touchBlocker->activeSelf()) << "nothing more to drag";
    const auto* name = task.puzzleNameAudio();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(NumbersWorld::Speaks(*task.audioSource, name));
    EXPECT_EQ(world.driver().RoundScore, 0) << "the task ends when its name has been said";
    // Stops 0.1 s before the name ends. The 0.2 s further down then lands about 0.1 s after it, so
    // the two checks enclose the moment at which the task ends.
    world.world.Seconds(name->length - 0.1);
    EXPECT_TRUE(NumbersWorld::Speaks(*task.audioSource, name)) << "the name goes on to its end";
    EXPECT_EQ(world.driver().RoundScore, 0);
    world.world.Seconds(0.2);
    EXPECT_EQ(world.driver().RoundScore, 4);
    EXPECT_NE(world.driver().fireworks(), nullptr);
    // The victory sound uses the same audio source as the name, so starting it any earlier would
    // cut the name off.
    EXPECT_TRUE(NumbersWorld::Speaks(*task.audioSource, world.driver().VictorySFX));
    world.world.Seconds(2);
    EXPECT_EQ(world.driver().RoundScore, 4) << "once";
}

}  // namespace
}  // namespace numbers_tests
