#pragma once
// The part of a game's task world that both games share: the headless engine (the built
// content unless another is given), every registered template, a build whose game screen is a
// bare canvas tagged "Canvas", and a finger that presses, moves and releases on it through the
// event system. The games' own worlds (tests/letters/tasks/TaskWorld.h,
// tests/numbers/NumbersWorld.h) add their round driver and how a task is started:
//
//   class NumbersWorld : public testing_support::TaskScreenWorld<numbers::NumberloopGameManager> {
//       NumbersWorld(Setting s) : TaskScreenWorld({s.language, s.seed}, s.seed + 2, "numbers-test", 2) { ... }
//   };

#include "content/Registry.h"
#include "core/AudioManager.h"
#include "core/ListExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// What the engine of a task world is started with.
struct TaskScreenConfig {
    std::string language = "EN";
    std::uint64_t seed = 3;
    std::filesystem::path contentRoot{};                          // empty: the built content
    std::vector<std::pair<std::string, std::string>> settings{};  // the app's settings ("statisticsUrl")
};

template <typename Driver>
class TaskScreenWorld {
public:
    // Seeds the list helpers with listSeed, installs every template and gives the engine a
    // build named buildName whose screen canvasScreen is the bare canvas (the screens before it
    // are empty). The game's world then makes its driver and opens that screen.
    TaskScreenWorld(const TaskScreenConfig& config, std::uint64_t listSeed, std::string buildName, int canvasScreen)
        : world(EngineConfigOf(config)) {
        core::ListExtensions::Seed(listSeed);
        content::InstallTemplates(engine());
        auto empty = [](engine::Engine&) {};
        std::vector<engine::ScreenBuilder> screens(static_cast<std::size_t>(canvasScreen), empty);
        screens.push_back([](engine::Engine& e) {
            auto& canvas = e.CreateObject("Canvas");
            canvas.SetTag("Canvas");
            canvas.AddComponent<engine::Canvas>();
        });
        engine().SetBuild({std::move(buildName), std::move(screens)});
    }

    engine::Engine& engine() { return world.engine(); }
    engine::Engine* operator->() { return &world.engine(); }
    Driver& driver() { return *Driver::Instance(); }
    engine::GameObject& canvas() { return *engine().FindWithTag("Canvas"); }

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

    // The driver's voice clip of that name in the current language.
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

    LogCapture log;
    TestWorld world;

private:
    static engine::EngineConfig EngineConfigOf(const TaskScreenConfig& given) {
        engine::EngineConfig config;
        config.contentRoot = given.contentRoot;
        config.language = given.language;
        config.seed = given.seed;
        for (const auto& [key, value] : given.settings) config.settings.Set(key, value);
        return config;
    }
};

}  // namespace testing_support
