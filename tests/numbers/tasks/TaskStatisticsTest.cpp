// The statistics events of the number tasks, posted to a statistics service on loopback: one
// per tap, drop or pair, with the category of the task's form; the puzzle sends none.

#include "core/Draggable.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/ArrangeTask.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/Calculation.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/CountTask.h"
#include "numbers/tasks/PairsTask.h"
#include "numbers/tasks/Puzzle.h"
#include "numbers/tasks/PuzzleTask.h"
#include "tests/numbers/StatisticsService.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace numbers_tests {
namespace {

// The task, action and label fields of the posts after the launch, sorted: posts in flight
// together arrive in any order.
std::vector<std::string> Events(StatisticsService& service) {
    // Each event becomes one string such as "CompareTask Finished failure". Posts that do not have
    // exactly six fields are left out, and this keeps the launch post out of the comparisons.
    std::vector<std::string> events;
    for (const auto& post : service.posts())
        if (post.fields.size() == 6) events.push_back(post.fields[0].second + " " + post.fields[1].second + " " + post.fields[2].second);
    // In sorted order "failure" comes before "success" within one category, and the expected lists
    // below are written in that order.
    std::sort(events.begin(), events.end());
    return events;
}

// The count is the total since the service started, with the launch included: a launch and two
// events make 3. A timeout ends only this helper, since ASSERT returns from the function it stands
// in, and the test goes on to its own checks.
void WaitForPosts(NumbersWorld& world, StatisticsService& service, std::size_t count) {
    ASSERT_TRUE(testing_support::StepUntil([&] { world.world.Frame(); }, [&] { return service.posts().size() >= count; }));
    // The wait ends as soon as enough posts are there. The extra frames give a surplus post time
    // to arrive, so that the exact comparisons afterwards can catch it.
    world.world.Frames(5);
}

// One task class posts under two categories, and the initializer decides which. The max value is
// handed to that initializer, while category is the first field expected in the posts.
struct CompareCase {
    const char* initializer;
    int max;
    const char* category;
};

class CompareStatistics : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareStatistics, AWrongAndARightTapPostFailureAndSuccess) {
    const auto& c = GetParam();
    StatisticsService service;
    NumbersWorld world(WithService(service));
    WaitForPosts(world, service, 1);  // the launch
    auto& task = world.Start<numbers::CompareTask>("Tasks/CompareTask", c.initializer,
                                                   {{"min", 1}, {"max", c.max}, {"usePentagons", 0}});
    // Only the first wrong card is tapped. Without the break both wrong cards would be tapped, and
    // the test is built on a single failure.
    for (auto* card : {task.firstButton.get(), task.secondButton.get(), task.thirdButton.get()})
        if (card != task.correctChoice()) {
            world.Tap(*card);
            break;
        }
    world.world.Seconds(1.1);
    world.Tap(*task.correctChoice());
    WaitForPosts(world, service, 3);
    const std::string category = c.category;
    EXPECT_EQ(Events(service), (std::vector<std::string>{category + " Finished failure", category + " Finished success"}));
    // The date is checked by its field name only, because its value changes from run to run.
    // Either of the two events may be the last to arrive, so these checks have to hold for both.
    EXPECT_EQ(service.posts().back().fields[3].first, "date");
    EXPECT_EQ(service.posts().back().fields[4], (std::pair<std::string, std::string>{"measure", "0"}));
    EXPECT_EQ(service.posts().back().fields[5], (std::pair<std::string, std::string>{"level", "0"}));
}

// The test names drop the first 10 characters, the word "Initialize": "InitializeXShapesTask"
// becomes "XShapesTask". A new case needs an initializer with the same beginning to get a readable
// name.
INSTANTIATE_TEST_SUITE_P(Forms, CompareStatistics,
                         ::testing::Values(CompareCase{"InitializeWhichNumberTask", 5, "CompareTask"},
                                           CompareCase{"InitializeXShapesTask", 5, "CompareTask"},
                                           CompareCase{"InitializeMostShapesTask", 5, "SimpleNumberTask"},
                                           CompareCase{"InitializeSmallestNumberTask", 9, "SimpleNumberTask"}),
                         [](const auto& tested) { return std::string(tested.param.initializer).substr(10); });

// Drops every open slot's piece, after one piece dropped where it does not fit.
void PlayArrange(NumbersWorld& world, numbers::ArrangeTask& task) {
    // The flag stands outside the slot loop, so there is one wrong drop in the whole task and not
    // one per slot. This gives exactly one failure event.
    bool wrongDone = false;
    for (const auto& slot : task.usedArrangeObjectSlots()) {
        // A slot that already holds its right value needs no piece; without this check the wrong
        // drop could be spent on it.
        if (slot->CorrectValueSet()) continue;
        for (const auto& piece : task.usedArrangeObjects()) {
            // Inactive pieces cannot be dragged, so they are passed over both here and in the
            // search for the fitting piece.
            if (!piece->gameObject().activeSelf()) continue;
            const bool fits = piece->Value == slot->value();
            if (!wrongDone && !fits) {
                world.Drag(piece->gameObject(), slot->gameObject());
                world.world.Seconds(0.6);
                wrongDone = true;
            }
        }
        // A second search, because the wrong drop may have come first. It stops at the first
        // active piece with the slot's value, so of two equal pieces only one is used and the
        // other is left for another slot.
        for (const auto& piece : task.usedArrangeObjects())
            if (piece->gameObject().activeSelf() && piece->Value == slot->value()) {
                world.Drag(piece->gameObject(), slot->gameObject());
                break;
            }
    }
}

TEST(ArrangeStatistics, TheObjectsFormPostsArrangeTaskAndThePatternLogicTask) {
    StatisticsService service;
    NumbersWorld world(WithService(service));
    WaitForPosts(world, service, 1);
    auto& objects = world.Start<numbers::ArrangeTask>("Tasks/ArrangeTask", "InitializeArrangeObjectsTask",
                                                      {{"useNumbers", 1}, {"askedAnswerAmount", 4}, {"bigToSmall", 0}});
    PlayArrange(world, objects);
    // Checked before the wait, so that a board left unsolved is reported as such and not as a post
    // that never came.
    ASSERT_TRUE(objects.rightAnswerReported());
    WaitForPosts(world, service, 3);
    auto& pattern = world.Start<numbers::ArrangeTask>(
        "Tasks/ArrangeTask", "InitializePatternTask",
        {{"missingItemAmount", 2}, {"couldItemRepeat", 0}, {"predeterminedMissingSlotNumber", -1}});
    world.world.Seconds(4.8);
    PlayArrange(world, pattern);
    ASSERT_TRUE(pattern.rightAnswerReported());
    // The service keeps the posts of both tasks: the launch, two from the objects form and two
    // from the pattern form make 5.
    WaitForPosts(world, service, 5);
    EXPECT_EQ(Events(service), (std::vector<std::string>{"ArrangeTask Finished failure", "ArrangeTask Finished success",
                                                         "LogicTask Finished failure", "LogicTask Finished success"}))
        << "one event per wrong drop, and one when the task is solved";
}

TEST(PuzzleStatistics, ThePuzzleSendsNone) {
    StatisticsService service;
    NumbersWorld world(WithService(service));
    WaitForPosts(world, service, 1);
    auto& task = world.Start<numbers::PuzzleTask>("Tasks/PuzzleTask", "InitializePuzzleTask");
    auto& puzzle = *task.currentPuzzle();
    // A wrong drop comes first, so that a failure event would be noticed as well as a success
    // event.
    world.Drag(puzzle.puzzleParts[0]->gameObject(), puzzle.PuzzleSlots()[1]->gameObject());
    world.world.Seconds(0.6);
    for (std::size_t i = 0; i < puzzle.puzzleParts.size(); ++i)
        world.Drag(puzzle.puzzleParts[i]->gameObject(), puzzle.PuzzleSlots()[i]->gameObject());
    world.world.Seconds(3);
    ASSERT_TRUE(task.rightAnswerReported());
    // Waiting cannot prove that nothing was sent, so a post of known content follows the finished
    // puzzle. If the total is 2, launch and marker, the puzzle added none in between.
    world.driver().PostData("Marker", "", "", 0, 0);  // the next post to arrive
    WaitForPosts(world, service, 2);
    EXPECT_EQ(service.posts().size(), 2u);
    EXPECT_EQ(service.posts()[1].fields[0].second, "Marker");
}

TEST(CountStatistics, AWrongTapAndTheSolvedCountPostFailureAndSuccess) {
    StatisticsService service;
    NumbersWorld world(WithService(service));
    WaitForPosts(world, service, 1);
    auto& task = world.Start<numbers::CountTask>("Tasks/CountTask", "InitializeCountTask", {{"min", 3}, {"max", 6}});
    // One wrong button is enough; the break keeps the failures at one.
    for (auto* button : task.childButtons())
        if (!button->correctChoice) {
            world.Tap(button->gameObject());
            break;
        }
    world.world.Seconds(1.2);
    world.Tap(task.correctButton()->gameObject());
    world.world.Seconds(12);  // the count-along
    // The success event is expected after the count-along has run, so the three posts are the
    // launch, the wrong tap and the solved count.
    WaitForPosts(world, service, 3);
    EXPECT_EQ(Events(service),
              (std::vector<std::string>{"CountObjectTask Finished failure", "CountObjectTask Finished success"}));
}

TEST(CalculationStatistics, AWrongDropAndTheReadEquationPostFailureAndSuccess) {
    StatisticsService service;
    NumbersWorld world(WithService(service));
    WaitForPosts(world, service, 1);
    auto& task = world.Start<numbers::Calculation>(
        "Tasks/CalculationTask", "InitializeCalculationTask",
        {{"plusCalculation", 1}, {"min", 2}, {"max", 6}, {"missingItemIndex", 2}});
    const auto tiles = task.tiles();
    // The equation's second number is the missing one here, so a tile fits when its value equals
    // variable2().
    const auto fits = [&](const numbers::VariableDrag* tile) { return tile->GetValue() == task.variable2(); };
    // The search result is used without a check against end(), so the task must offer at least one
    // tile that does not fit, and for the later drop one that does.
    world.Drag((*std::find_if_not(tiles.begin(), tiles.end(), fits))->gameObject(), task.emptySlot()->gameObject());
    world.world.Seconds(1.8);
    world.Drag((*std::find_if(tiles.begin(), tiles.end(), fits))->gameObject(), task.emptySlot()->gameObject());
    world.world.Seconds(12);  // the equation read aloud
    WaitForPosts(world, service, 3);
    EXPECT_EQ(Events(service),
              (std::vector<std::string>{"CalculationTask Finished failure", "CalculationTask Finished success"}));
}

TEST(BalloonTapStatistics, EveryTapPostsOneEvent) {
    StatisticsService service;
    NumbersWorld world(WithService(service));
    WaitForPosts(world, service, 1);
    auto& task = world.Start<numbers::BalloonTapTask>(
        "Tasks/BiggestNumberTask", "InitializeBalloonTapTask",
        {{"biggestNumber", 1}, {"balloonAmount", 5}, {"minNumber", 1}, {"maxNumber", 9}});
    // Both taps choose from this one list, taken before the first tap.
    const auto balloons = task.Balloons();
    const auto right = [](const numbers::NumberBalloon* balloon) { return balloon->correctChoice; };
    world.Tap((*std::find_if_not(balloons.begin(), balloons.end(), right))->gameObject());
    world.Tap((*std::find_if(balloons.begin(), balloons.end(), right))->gameObject());
    WaitForPosts(world, service, 3);
    EXPECT_EQ(Events(service),
              (std::vector<std::string>{"MiniGameTask1 Finished failure", "MiniGameTask1 Finished success"}));
}

TEST(PairsStatistics, EveryPairPostsOneEvent) {
    StatisticsService service;
    NumbersWorld world(WithService(service));
    WaitForPosts(world, service, 1);
    auto& task = world.Start<numbers::PairsTask>(
        "Tasks/PairsTask", "InitializePairsTask",
        {{"wantedPairSum", 8}, {"numberOfBalloons", 6}, {"minNumber", 1}, {"maxNumber", 7}});
    // The lambda returns a reference and so cannot report a missing value. It falls back to the
    // task's own object; no balloon is dragged then, and the expected events do not come.
    const auto balloon = [&](int value) -> engine::GameObject& {
        for (auto* b : task.Balloons())
            if (b->GetValue() == value) return b->gameObject();
        return task.gameObject();
    };
    // 1 + 2 = 3 misses the wanted sum of 8 and gives the failure; 3 + 5 = 8 further down gives the
    // success. An event belongs to a full pair, so four drags make two events.
    world.Drag(balloon(1), task.drop1->gameObject());
    world.Drag(balloon(2), task.drop2->gameObject());
    world.world.Seconds(0.6);
    world.Drag(balloon(3), task.drop1->gameObject());
    world.Drag(balloon(5), task.drop2->gameObject());
    WaitForPosts(world, service, 3);
    EXPECT_EQ(Events(service), (std::vector<std::string>{"MiniGameTask Finished failure", "MiniGameTask Finished success"}));
}

}  // namespace
}  // namespace numbers_tests
