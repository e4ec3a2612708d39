#pragma once
// A letters game world for tests: the headless engine on a temporary data folder with a fixed
// seed, the letters build installed, and every "Tasks/<Type>" template replaced by a probe
// task, a small letters task that records what the driver does with it.

#include "content/Registry.h"
#include "core/Enums.h"
#include "core/ListExtensions.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "letters/GameManager.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/OptionList.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace letters_tests {

using quarn::enums::GameDifficulty;
using quarn::enums::LetterloopTaskType;

class ProbeTask : public letters::LetterloopBaseTask {
public:
    LetterloopTaskType type = LetterloopTaskType::None;
    std::optional<letters::OptionList> options;
    bool initializedWithoutOptions = false;
    int starts = 0;

    void InitializeTask(const letters::OptionList* optionList) override {
        LetterloopBaseTask::InitializeTask(optionList);
        if (optionList) options = *optionList;
        else initializedWithoutOptions = true;
    }
    LetterloopTaskType GetTaskType() const override { return type; }
    void StartTask() override {
        ++starts;
        LetterloopBaseTask::StartTask();
    }
};

// "Tasks/<Type>" for every task type, the shop included (but for the path `except`): a probe
// task with a touch blocker.
inline void RegisterProbeTasks(engine::Engine& engine, std::string_view except = {}) {
    for (const auto type : quarn::enums::Values<LetterloopTaskType>()) {
        const auto path = "Tasks/" + quarn::enums::ToString(type);
        if (type == LetterloopTaskType::None || path == except) continue;
        engine.templates().Register(path,
                                    [type](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
                                        auto& root = e.CreateObject(quarn::enums::ToString(type), parent);
                                        root.AddComponent<ProbeTask>().type = type;
                                        e.CreateObject("TouchBlocker", &root);
                                        return root;
                                    });
    }
}


// The headless engine's settings for a letters world: that language and a fixed seed.
inline engine::EngineConfig Config(std::string language, engine::EngineConfig config = {}) {
    config.language = std::move(language);
    config.seed = 7;
    return config;
}

class LettersWorld {
public:
    explicit LettersWorld(std::string language = "EN", engine::EngineConfig config = {})
        : world(Config(std::move(language), std::move(config))) {
        core::ListExtensions::Seed(11);
        content::Install(world.engine(), "letters");
        RegisterProbeTasks(world.engine());
    }

    letters::GameManager& driver() { return *letters::GameManager::Instance(); }
    engine::Engine& engine() { return world.engine(); }

    // Opens the game screen at that difficulty and lets the reference holder start round 1.
    void StartGame(GameDifficulty difficulty) {
        driver().StartGame(difficulty);
        world.Frames(2);
    }

    ProbeTask* Task(int index) {
        const auto tasks = driver().taskListInUse();
        return index < static_cast<int>(tasks.size()) ? dynamic_cast<ProbeTask*>(tasks[static_cast<std::size_t>(index)]) : nullptr;
    }

    // A press and release on the middle of the object, through the event system.
    void Tap(const engine::GameObject& object) {
        auto* canvas = object.GetComponentInParent<engine::Canvas>();
        testing_support::Tap(world, canvas->rootCanvas().WorldToScreen(object.transform().position().xy()));
    }
    void Tap(std::string_view name) {
        auto* object = engine().Find(name);
        ASSERT_TRUE(object) << name;
        Tap(*object);
    }

    // Whether the content (first child) of an end-of-round panel ("ScoreScreen", "SuccessScreen") shows.
    bool PanelShown(std::string_view panel) {
        auto* object = engine().Find(panel);
        return object && object->child(0) && object->child(0)->activeInHierarchy();
    }

    testing_support::TestWorld world;
};

}  // namespace letters_tests
