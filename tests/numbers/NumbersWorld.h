#pragma once
// A world for the numbers game's tests: the headless engine (fixed seed, built content), every
// registered template, the numbers round driver at a chosen difficulty, and a bare canvas game
// screen (screen 2) on which a task's real template is built and played with the pointer as a
// finger plays it (press, move, release through the event system).
//
//   NumbersWorld world({"EN", GameDifficulty::Easy});
//   auto& task = world.Start<CompareTask>("Tasks/CompareTask", "InitializeWhichNumberTask",
//                                         {{"min", 1}, {"max", 5}});
//   world.Tap(*someButton);
//   EXPECT_EQ(world.driver().RoundScore, 4);

#include "content/Registry.h"
#include "core/AudioManager.h"
#include "core/Enums.h"
#include "core/ListExtensions.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/TaskArguments.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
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

class NumbersWorld {
public:
    explicit NumbersWorld(Setting setting = {}) : world(Config(setting)) {
        core::ListExtensions::Seed(setting.seed + 2);
        content::InstallTemplates(engine());
        // Screen 2 (the game screen the level buttons open) is a bare canvas for the task.
        auto empty = [](engine::Engine&) {};
        engine().SetBuild({"numbers-test", {empty, empty, [](engine::Engine& e) {
                                                auto& canvas = e.CreateObject("Canvas");
                                                canvas.SetTag("Canvas");
                                                canvas.AddComponent<engine::Canvas>();
                                            }}});
        auto* driver = numbers::NumberloopGameManager::Instance();
        EXPECT_NE(driver, nullptr);
        if (driver) driver->SetGameDifficulty(setting.difficulty);
        engine().LoadScreen(2);
        world.Frame();
    }

    engine::Engine& engine() { return world.engine(); }
    engine::Engine* operator->() { return &world.engine(); }
    numbers::NumberloopGameManager& driver() { return *numbers::NumberloopGameManager::Instance(); }
    engine::GameObject& canvas() { return *engine().FindWithTag("Canvas"); }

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

    engine::Vec2 ScreenOf(const engine::GameObject& object) { return testing_support::ScreenOf(engine(), object); }
    void Tap(const engine::GameObject& object) { testing_support::Tap(world, ScreenOf(object)); }
    // Presses on one object, moves the finger in steps to another and lifts it there.
    void Drag(const engine::GameObject& from, const engine::GameObject& to) { DragTo(from, ScreenOf(to)); }
    void DragTo(const engine::GameObject& from, engine::Vec2 to) { testing_support::Drag(world, ScreenOf(from), to, 5); }

    // Whether the player sounds the clip now, as its own clip or over it.
    static bool Speaks(const engine::AudioSource& player, const engine::AudioClip* clip) {
        if (!clip) return false;
        if (player.clip() == clip && player.isPlayingClip()) return true;
        for (const auto& shot : player.activeOneShots())
            if (shot.clip == clip) return true;
        return false;
    }

    const engine::AudioClip* Voice(std::string_view name) {
        return driver().audioManager()->GetLanguageDependantAudioClip(name);
    }

    // Lines about resources asked for and not found (music aside).
    std::vector<std::string> MissingResources() const {
        std::vector<std::string> missing;
        for (const auto& line : log.lines())
            if ((line.find("not found") != std::string::npos || line.find("has no sprite") != std::string::npos ||
                 line.find("Localization: no") != std::string::npos) &&
                line.find("BGM") == std::string::npos)
                missing.push_back(line);
        return missing;
    }

    testing_support::LogCapture log;
    testing_support::TestWorld world;

private:
    static engine::EngineConfig Config(const Setting& setting) {
        engine::EngineConfig config;
        config.language = setting.language;
        config.seed = setting.seed;
        for (const auto& [key, value] : setting.settings) config.settings.Set(key, value);
        return config;
    }
};

}  // namespace numbers_tests
