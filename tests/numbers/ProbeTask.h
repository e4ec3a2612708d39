#pragma once
// A small number task for the driver's and the base's tests: its initialisers record what the
// round handed them, and "Tasks/Probe<Name>" templates of it stand in for the real tasks.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "numbers/NumberloopBaseTask.h"

#include <stdexcept>
#include <string>

namespace numbers_tests {

class ProbeTask : public numbers::NumberloopBaseTask {
public:
    NumberloopTaskType type = NumberloopTaskType::None;
    std::string initializer;
    numbers::TaskArguments arguments;
    int starts = 0;

    bool Initialize(std::string_view name, const numbers::TaskArguments& given) override {
        if (name == "Refuse") return false;
        if (name == "Throw") throw std::invalid_argument("min must be below max");
        InitializeTask(0);
        initializer = name;
        arguments = given;
        return true;
    }
    NumberloopTaskType GetTaskType() const override { return type; }
    void StartTask() override {
        ++starts;
        NumberloopBaseTask::StartTask();
    }
};

// Registers a template of the probe under the path, with a description and a touch blocker.
inline void RegisterProbe(engine::Engine& engine, const std::string& path,
                          quarn::enums::NumberloopTaskType type = quarn::enums::NumberloopTaskType::None) {
    engine.templates().Register(path, [type, path](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
        auto& root = e.CreateObject(path.substr(path.find('/') + 1), parent);
        auto& task = root.AddComponent<ProbeTask>();
        task.type = type;
        task.taskDescription = &e.CreateObject("TaskDescription", &root).AddComponent<engine::Text>();
        e.CreateObject("TouchBlocker", &root);
        return root;
    });
}

}  // namespace numbers_tests
