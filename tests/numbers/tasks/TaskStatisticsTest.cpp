// The statistics events of the compare and arrange tasks, posted to a statistics service on
// loopback: one per tap or drop, with the category of the task's form; the puzzle sends none.

#include "core/Draggable.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/ArrangeTask.h"
#include "numbers/tasks/CompareTask.h"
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
    std::vector<std::string> events;
    for (const auto& post : service.posts())
        if (post.fields.size() == 6) events.push_back(post.fields[0].second + " " + post.fields[1].second + " " + post.fields[2].second);
    std::sort(events.begin(), events.end());
    return events;
}

void WaitForPosts(NumbersWorld& world, StatisticsService& service, std::size_t count) {
    ASSERT_TRUE(testing_support::StepUntil([&] { world.world.Frame(); }, [&] { return service.posts().size() >= count; }));
    world.world.Frames(5);
}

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
    EXPECT_EQ(service.posts().back().fields[3].first, "date");
    EXPECT_EQ(service.posts().back().fields[4], (std::pair<std::string, std::string>{"measure", "0"}));
    EXPECT_EQ(service.posts().back().fields[5], (std::pair<std::string, std::string>{"level", "0"}));
}

INSTANTIATE_TEST_SUITE_P(Forms, CompareStatistics,
                         ::testing::Values(CompareCase{"InitializeWhichNumberTask", 5, "CompareTask"},
                                           CompareCase{"InitializeXShapesTask", 5, "CompareTask"},
                                           CompareCase{"InitializeMostShapesTask", 5, "SimpleNumberTask"},
                                           CompareCase{"InitializeSmallestNumberTask", 9, "SimpleNumberTask"}),
                         [](const auto& tested) { return std::string(tested.param.initializer).substr(10); });

// Drops every open slot's piece, after one piece dropped where it does not fit.
void PlayArrange(NumbersWorld& world, numbers::ArrangeTask& task) {
    bool wrongDone = false;
    for (const auto& slot : task.usedArrangeObjectSlots()) {
        if (slot->CorrectValueSet()) continue;
        for (const auto& piece : task.usedArrangeObjects()) {
            if (!piece->gameObject().activeSelf()) continue;
            const bool fits = piece->Value == slot->value();
            if (!wrongDone && !fits) {
                world.Drag(piece->gameObject(), slot->gameObject());
                world.world.Seconds(0.6);
                wrongDone = true;
            }
        }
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
    ASSERT_TRUE(objects.rightAnswerReported());
    WaitForPosts(world, service, 3);
    auto& pattern = world.Start<numbers::ArrangeTask>(
        "Tasks/ArrangeTask", "InitializePatternTask",
        {{"missingItemAmount", 2}, {"couldItemRepeat", 0}, {"predeterminedMissingSlotNumber", -1}});
    world.world.Seconds(4.8);
    PlayArrange(world, pattern);
    ASSERT_TRUE(pattern.rightAnswerReported());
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
    world.Drag(puzzle.puzzleParts[0]->gameObject(), puzzle.PuzzleSlots()[1]->gameObject());
    world.world.Seconds(0.6);
    for (std::size_t i = 0; i < puzzle.puzzleParts.size(); ++i)
        world.Drag(puzzle.puzzleParts[i]->gameObject(), puzzle.PuzzleSlots()[i]->gameObject());
    world.world.Seconds(3);
    ASSERT_TRUE(task.rightAnswerReported());
    world.driver().PostData("Marker", "", "", 0, 0);  // the next post to arrive
    WaitForPosts(world, service, 2);
    EXPECT_EQ(service.posts().size(), 2u);
    EXPECT_EQ(service.posts()[1].fields[0].second, "Marker");
}

}  // namespace
}  // namespace numbers_tests
