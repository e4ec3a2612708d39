// Tasks/DragLettersTask: the word's picture, a row of seven slots with a row of four over its
// middle (for four-letter words), and seven letter bubbles below in a scattered order.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "letters/tasks/DragLettersTask.h"

#include <array>
#include <fmt/format.h>

namespace {

constexpr float kSlotSize = 140;
constexpr float kSlotSpacing = 155;

engine::GameObject& BuildDragLettersTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "DragLettersTask");
    auto& task = root.AddComponent<letters::DragLettersTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    task.askedWord = &content::tasks::Picture(engine, root, "AskedWord", {0, 262}, 220);

    auto& slots = content::tasks::Object(engine, root, "Slots", {0, 70}, {1920, 160});
    auto& slotHolder = slots.AddComponent<letters::LetterSlotHolder>();
    for (int i = 0; i < 7; ++i)
        slotHolder.letterSlots.emplace_back(&content::tasks::Slot(
            engine, slots, fmt::format("Slot{}", i), {(static_cast<float>(i) - 3) * kSlotSpacing, 0}, kSlotSize));
    for (int i = 0; i < 4; ++i) {
        auto& slot = content::tasks::Slot(engine, slots, fmt::format("Slot4_{}", i),
                                          {(static_cast<float>(i) - 1.5f) * kSlotSpacing, 0}, kSlotSize);
        slot.gameObject().SetActive(false);
        slotHolder.letterSlots4LetterMode.emplace_back(&slot);
    }
    task.letterSlots = &slotHolder;

    // Letter i of the word stands in column kColumns[i]: in no word do the bubbles spell it.
    constexpr std::array<int, 7> kColumns{3, 0, 5, 1, 6, 2, 4};
    auto& bubbles = content::tasks::Object(engine, root, "Letters", {0, -90}, {1920, 160});
    auto& letterHolder = bubbles.AddComponent<letters::LetterButtonHolder>();
    auto& ghosts = content::tasks::Object(engine, root, "Ghosts", {0, 0}, {1920, 1080});
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const float x = (static_cast<float>(kColumns[i]) - 3) * 175;
        letterHolder.letterButtons.emplace_back(
            &content::tasks::DraggableLetter(engine, bubbles, ghosts, fmt::format("Letter{}", i), {x, 0}, 150));
    }
    task.letters = &letterHolder;
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/DragLettersTask", BuildDragLettersTask);

}  // namespace
