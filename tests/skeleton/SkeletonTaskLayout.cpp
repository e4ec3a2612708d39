// Tasks/SkeletonTask: the description, two number cards side by side, the touch blocker last.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/skeleton/SkeletonTask.h"

#include <fmt/format.h>

namespace {

constexpr float kCard = 220;

engine::GameObject& BuildSkeletonTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "SkeletonTask");
    auto& task = root.AddComponent<skeleton::SkeletonTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    for (int i = 0; i < 2; ++i) {
        // The pair is centred on x = 150: card 0 lies at -200 + 150 = -50 and card 1 at 350. At a
        // width of 220 that leaves a gap of 180 between them.
        auto& card = content::tasks::Object(engine, root, fmt::format("Card{}", i), {(i == 0 ? -1.0f : 1.0f) * 200 + 150, -50},
                                            {kCard, kCard});
        card.AddComponent<engine::Image>().preserveAspect = true;
        // The index here is the one the task uses for its right card and its taps. The button
        // shares its object with the Image, where the task looks for the picture to set.
        task.cards[static_cast<std::size_t>(i)] = &card.AddComponent<engine::Button>();
    }
    content::tasks::TouchBlocker(engine, root);
    return root;
}

// Constructed at program start, which is how the builder gets its name without a direct call.
const content::TemplateRegistration registration("Tasks/SkeletonTask", BuildSkeletonTask);

}  // namespace
