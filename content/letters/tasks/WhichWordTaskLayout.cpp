// Tasks/WhichWordTask: four tappable pictures in a row.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "letters/tasks/WhichWordTask.h"

#include <fmt/format.h>

namespace {

// Builds the task with a single row of picture buttons, gathers them in a holder and links that
// holder to the task. There is one row for every difficulty, and it is left active here.
engine::GameObject& BuildWhichWordTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "WhichWordTask");
    auto& task = root.AddComponent<letters::WhichWordTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    auto& pictures = content::tasks::Object(engine, root, "Pictures", {0, 100}, {1920, 300});
    auto& holder = pictures.AddComponent<letters::ImageButtonHolder>();
    // The centres are -570, -190, 190 and 570, symmetric about the middle; a picture 300 wide
    // leaves 80 units to the next.
    for (int i = 0; i < 4; ++i)
        holder.imageButtons.emplace_back(&content::tasks::ImageButtonWidget(
            engine, pictures, fmt::format("Picture{}", i), {-570.0f + 380.0f * static_cast<float>(i), 0}, 300));
    task.imageButtons = &holder;
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/WhichWordTask", BuildWhichWordTask);

}  // namespace
