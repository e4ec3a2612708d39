#pragma once
// A world for the letters tasks' tests: the headless engine (fixed seed, built content), every
// registered template, the letters driver at a chosen difficulty and phonic mode, and a canvas
// screen on which the real task layouts are built and played with the pointer as a finger
// plays them (press, move, release through the event system).

#include "content/Registry.h"
#include "core/AudioManager.h"
#include "core/Enums.h"
#include "core/ListExtensions.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "letters/GameManager.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/OptionList.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

class TaskWorld {
public:
    explicit TaskWorld(Setting setting = {}) : world(Config(setting.language, setting.contentRoot)) {
        core::ListExtensions::Seed(5);
        content::InstallTemplates(engine());
        // Screen 1 (the one the driver's StartGame opens) is a bare canvas for the task.
        engine().SetBuild({"tasks-test", {[](engine::Engine&) {}, [](engine::Engine& e) {
                                             auto& canvas = e.CreateObject("Canvas");
                                             canvas.SetTag("Canvas");
                                             canvas.AddComponent<engine::Canvas>();
                                         }}});
        auto* gm = letters::GameManager::Instance();
        EXPECT_NE(gm, nullptr);
        if (setting.phonic) gm->TogglePhonicMode();
        gm->StartGame(setting.difficulty);
        world.Frame();
    }

    engine::Engine& engine() { return world.engine(); }
    engine::Engine* operator->() { return &world.engine(); }
    letters::GameManager& driver() { return *letters::GameManager::Instance(); }
    engine::GameObject& canvas() { return *engine().FindWithTag("Canvas"); }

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

    engine::Vec2 ScreenOf(const engine::GameObject& object) { return testing_support::ScreenOf(engine(), object); }

    void Tap(const engine::GameObject& object) { testing_support::Tap(world, ScreenOf(object)); }

    // Presses on one object, moves the finger in steps to another and lifts it there.
    void Drag(const engine::GameObject& from, const engine::GameObject& to) { DragTo(from, ScreenOf(to)); }
    void DragTo(const engine::GameObject& from, engine::Vec2 to) { testing_support::Drag(world, ScreenOf(from), to, 5); }

    // Whether the player speaks the clip now, as its own clip or over it.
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

    // Lines about resources the tasks asked for and did not find (the music, which the tasks
    // never play, is another matter).
    std::vector<std::string> MissingResources() const {
        std::vector<std::string> missing;
        for (const auto& line : log.lines())
            if ((line.find("not found") != std::string::npos || line.find("has no sprite") != std::string::npos ||
                 line.find("Localization: no") != std::string::npos) &&
                line.find("Music") == std::string::npos && line.find("BGM") == std::string::npos)
                missing.push_back(line);
        return missing;
    }

    testing_support::LogCapture log;
    testing_support::TestWorld world;

private:
    static engine::EngineConfig Config(std::string language, std::filesystem::path contentRoot) {
        engine::EngineConfig config;
        config.contentRoot = std::move(contentRoot);
        config.language = std::move(language);
        config.seed = 3;
        return config;
    }
};

}  // namespace tasks_tests
