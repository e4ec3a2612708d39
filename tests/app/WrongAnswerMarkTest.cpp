// The red wrong-answer mark stands beside the character, clear of every task's options, at 4:3,
// 16:9 and 20:9: the child still sees every choice while the mark shows.

#include "app/LayoutCheck.h"
#include "content/Registry.h"
#include "core/Enums.h"
#include "engine/ui/Button.h"
#include "letters/GameManager.h"
#include "tests/app/ShapesAndLanguages.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using quarn::enums::LetterloopTaskType;

// Instantiates the tasks one after another under the running game's task holder, walks each one's
// objects and compares the canvas boxes of its buttons and slots with that of the mark. The game
// has to be started and stepped first, since the mark and the holder are looked up in its scene.
// Describe gives a box as whole numbers, left and bottom before right and top, for the failure
// message.
std::string Describe(const app::CanvasBox& b) {
    return "(" + std::to_string(int(b.left)) + "," + std::to_string(int(b.bottom)) + ")-(" + std::to_string(int(b.right)) +
           "," + std::to_string(int(b.top)) + ")";
}

class WrongAnswerMark : public ::testing::TestWithParam<layout_tests::ShapeAndLanguage> {};

TEST_P(WrongAnswerMark, StandsClearOfEveryTasksOptions) {
    engine::Log::SetEcho(false);
    testing_support::TestWorld world(layout_tests::ConfigFor(GetParam()));
    ASSERT_TRUE(content::Install(world.engine(), "letters"));
    world->LoadScreen(0);
    world.Frames(2);
    letters::GameManager::Instance()->StartGame(quarn::enums::GameDifficulty::Hard);
    world.Seconds(0.5);
    auto* canvas = world->FindWithTag("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* mark = canvas->FindDeep("WrongAnswerImage");
    auto* holder = world->Find("TaskHolder");
    ASSERT_TRUE(mark && holder);
    // Measured once, before any task exists, and used for every comparison below.
    const auto markBox = app::CanvasBoxOf(*mark);

    int options = 0;
    for (const auto type : quarn::enums::Values<LetterloopTaskType>()) {
        // None is a value of the enum without a task to instantiate.
        if (type == LetterloopTaskType::None) continue;
        const auto name = quarn::enums::ToString(type);
        auto* task = world->Instantiate("Tasks/" + name, holder);
        ASSERT_NE(task, nullptr) << name;
        // Every control of the task a finger can take, shown now or later in the task.
        std::function<void(const engine::GameObject&)> check = [&](const engine::GameObject& object) {
            // Returning here leaves out the blocker's children as well as the blocker itself.
            if (object.name() == "TouchBlocker") return;
            if (object.GetComponent<engine::Button>() || object.name().find("Slot") != std::string::npos) {
                ++options;
                const auto box = app::CanvasBoxOf(object);
                EXPECT_FALSE(app::Overlap(markBox, box, 0))
                    << name << ": the mark " << Describe(markBox) << " covers " << object.name() << " " << Describe(box);
            }
            // The check calls itself through the std::function, which it captures by reference, so
            // controls at any depth are reached.
            for (const auto& child : object.children()) check(*child);
        };
        check(*task);
        world->Destroy(task);
        world.Frame();
    }
    // Guards against an empty pass: if the names or components changed and the walk found few
    // controls, the overlap checks alone would still succeed.
    EXPECT_GT(options, 30);
    engine::Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, WrongAnswerMark,
                         ::testing::Combine(::testing::Values(layout_tests::Shape{1440, 1080}, layout_tests::Shape{1920, 1080},
                                                              layout_tests::Shape{2400, 1080}),
                                            ::testing::Values("EN")),
                         layout_tests::Name);

}  // namespace
