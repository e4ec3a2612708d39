#pragma once
// A world for the letters tasks' tests: the shared task screen world (tests/support/
// TaskScreenWorld.h: headless engine, every template, a bare canvas screen, the finger) with the
// letters driver at a chosen difficulty and phonic mode; the real task layouts are built on the
// canvas (screen 1, the one the driver's StartGame opens) and played with the pointer.

#include "core/Enums.h"
#include "engine/ui/Sprite.h"
#include "letters/GameManager.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/OptionList.h"
#include "tests/support/TaskScreenWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tasks_tests {

using quarn::enums::GameDifficulty;
using quarn::enums::LetterloopTaskType;

struct Setting {
    Setting(std::string language_ = "EN", GameDifficulty difficulty_ = GameDifficulty::Easy, bool phonic_ = false,
            std::filesystem::path contentRoot_ = {})
        : language(std::move(language_)), difficulty(difficulty_), phonic(phonic_), contentRoot(std::move(contentRoot_)) {}
    std::string language;
    GameDifficulty difficulty;
    bool phonic;
    std::filesystem::path contentRoot;  // empty: the built content
};

class TaskWorld : public testing_support::TaskScreenWorld<letters::GameManager> {
public:
    explicit TaskWorld(Setting setting = {})
        : TaskScreenWorld({setting.language, 3, setting.contentRoot}, 5, "tasks-test", 1) {
        auto* gm = letters::GameManager::Instance();
        EXPECT_NE(gm, nullptr);
        if (setting.phonic) gm->TogglePhonicMode();
        gm->StartGame(setting.difficulty);
        world.Frame();
    }

    // Builds the task's template on the canvas, initialises it (with the options given as
    // text, or none) and starts it as the driver does when the train has arrived.
    template <typename Task>
    Task& Start(std::string_view path, std::optional<std::string> options = std::nullopt) {
        auto* object = engine().Instantiate(path, &canvas());
        EXPECT_NE(object, nullptr) << path;
        auto* task = object->GetComponent<Task>();
        EXPECT_NE(task, nullptr) << path;
        if (options) {
            letters::OptionList list;
            list.Create(*options, task->GetTaskType(), driver().gameDifficulty());
            task->InitializeTask(&list);
        } else {
            task->InitializeTask(nullptr);
        }
        task->Activate();
        world.Frame();
        task->StartTask();
        world.Frame();
        return *task;
    }
};

}  // namespace tasks_tests
