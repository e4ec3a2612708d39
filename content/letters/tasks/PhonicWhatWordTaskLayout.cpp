// Tasks/PhonicWhatWordTask: three columns of picture and empty first-letter slot; the three
// letter bubbles stand in a row below, each away from its own picture's column.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "letters/tasks/PhonicWhatWordTask.h"

#include <array>
#include <fmt/format.h>

namespace {

engine::GameObject& BuildPhonicWhatWordTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "PhonicWhatWordTask");
    auto& task = root.AddComponent<letters::PhonicWhatWordTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);

    constexpr std::array<float, 3> columns{-520, 0, 520};
    constexpr std::array<int, 3> letterColumn{2, 0, 1};  // no bubble under its own picture
    auto& holderObject = content::tasks::Object(engine, root, "Options", {0, 0}, {1920, 1080});
    auto& holder = holderObject.AddComponent<letters::OptionContainerHolder>();
    auto& ghosts = content::tasks::Object(engine, root, "Ghosts", {0, 0}, {1920, 1080});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        auto& column = content::tasks::Object(engine, holderObject, fmt::format("Option{}", i), {columns[i], 0}, {480, 1080});
        auto& container = column.AddComponent<letters::OptionContainer>();
        container.image = &content::tasks::Picture(engine, column, "Picture", {0, 240}, 220);
        container.letterSlot = &content::tasks::Slot(engine, column, "Slot", {0, 60}, 130);
        const float letterX = columns[static_cast<std::size_t>(letterColumn[i])] - columns[i];
        container.letterButton =
            &content::tasks::DraggableLetter(engine, column, ghosts, fmt::format("Letter{}", i), {letterX, -110}, 150);
        holder.optionContainers.emplace_back(&container);
    }
    // Ghosts are drawn over the columns, so a dragged letter shows above every picture.
    ghosts.SetAsLastSibling();
    task.optionContainers = &holder;
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/PhonicWhatWordTask", BuildPhonicWhatWordTask);

}  // namespace
