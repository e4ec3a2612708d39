// The numbers round driver's template "NumberloopGameManager": the driver with its sound
// service, its fireworks effect and the task-object atlas.

#include "content/Registry.h"
#include "content/core/Fireworks.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "core/AudioManager.h"
#include "numbers/NumberloopGameManager.h"

namespace {

engine::GameObject& BuildNumberloopGameManager(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = engine.CreateObject("NumberloopGameManager", parent);
    root.AddComponent<core::AudioManager>();
    auto& driver = root.AddComponent<numbers::NumberloopGameManager>();
    driver.taskObjectAtlas = &content::RegisterTaskObjectAtlas(engine);
    driver.fireworksTemplate = content::BuildFireworks;
    return root;
}

const content::TemplateRegistration registration("NumberloopGameManager", BuildNumberloopGameManager);

}  // namespace
