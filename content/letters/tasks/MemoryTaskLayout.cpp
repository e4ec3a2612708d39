// Tasks/MemoryTask: six face-down cards in two rows of three. No touch blocker: the task never
// shows one, so nothing may lie over the cards.

#include "content/Registry.h"
#include "content/letters/tasks/TaskSprites.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "letters/tasks/MemoryTask.h"
#include "letters/tasks/MemoryTaskCardLogic.h"
#include "letters/tasks/TaskAssets.h"

#include <fmt/format.h>

namespace {

engine::GameObject& BuildMemoryTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "MemoryTask");
    auto& task = root.AddComponent<letters::MemoryTask>();
    task.audioSource = root.GetComponent<engine::AudioSource>();
    auto& description = content::tasks::DescriptionLabel(engine, root);
    description.text = letters::assets::Text("Memory_TaskDescription");
    task.taskDescription = &description;
    task.MemoryCardAtlas = &content::RegisterMemoryCardAtlas(engine);
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(i % 3 - 1) * 300;
        const float y = i < 3 ? 255.0f : -30.0f;
        task.Cards.emplace_back(&content::tasks::Card(engine, root, fmt::format("Card{}", i), {x, y}, {220, 265}));
    }
    return root;
}

const content::TemplateRegistration registration("Tasks/MemoryTask", BuildMemoryTask);

}  // namespace
