#pragma once
// A world for the numbers game's tests: the shared task screen world (tests/support/
// TaskScreenWorld.h: headless engine, every template, a bare canvas screen, the finger) with the
// numbers round driver at a chosen difficulty; a task's real template is built on the canvas
// (screen 2, the game screen the level buttons open) and played with the pointer.
//
//   NumbersWorld world({"EN", GameDifficulty::Easy});
//   auto& task = world.Start<CompareTask>("Tasks/CompareTask", "InitializeWhichNumberTask",
//                                         {{"min", 1}, {"max", 5}});
//   world.Tap(*someButton);
//   EXPECT_EQ(world.driver().RoundScore, 4);

#include "core/Enums.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/TaskArguments.h"
#include "tests/support/TaskScreenWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numbers_tests {

using quarn::enums::GameDifficulty;
using quarn::enums::NumberloopTaskType;

struct Setting {
    Setting(std::string language_ = "EN", GameDifficulty difficulty_ = GameDifficulty::Easy, std::uint64_t seed_ = 3)
        : language(std::move(language_)), difficulty(difficulty_), seed(seed_) {}
    std::string language;
    GameDifficulty difficulty;
    std::uint64_t seed;
    std::vector<std::pair<std::string, std::string>> settings{};  // the app's settings ("statisticsUrl")
};

class NumbersWorld : public testing_support::TaskScreenWorld<numbers::NumberloopGameManager> {
public:
    explicit NumbersWorld(Setting setting = {})
        : TaskScreenWorld({setting.language, setting.seed, {}, setting.settings}, setting.seed + 2, "numbers-test", 2) {
        auto* driver = numbers::NumberloopGameManager::Instance();
        EXPECT_NE(driver, nullptr);
        if (driver) driver->SetGameDifficulty(setting.difficulty);
        engine().LoadScreen(2);
        world.Frame();
    }

    // Builds the task's template on the canvas, runs the named initialiser with the arguments
    // and starts the task as the driver does when the train has arrived. The task is in test
    // mode unless asked otherwise: solving it deactivates it instead of moving a train.
    template <typename Task>
    Task& Start(std::string_view path, std::string_view initializer, numbers::TaskArguments arguments = {},
                bool testMode = true) {
        auto* object = engine().Instantiate(path, &canvas());
        EXPECT_NE(object, nullptr) << path;
        auto* task = object ? object->GetComponent<Task>() : nullptr;
        EXPECT_NE(task, nullptr) << path;
        if (!task) throw std::runtime_error("no task at " + std::string(path));
        EXPECT_TRUE(task->Initialize(initializer, arguments)) << initializer;
        task->testMode = testMode;
        task->Activate();
        world.Frame();
        task->StartTask();
        world.Frame();
        return *task;
    }
};

}  // namespace numbers_tests
