// Tasks/DragLettersTask: the word's picture, a row of seven slots with a row of four over its
// middle (for four-letter words), and seven letter bubbles in a scattered order just below, which
// the task closes up under the slots the word uses.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "letters/tasks/DragLettersTask.h"

#include <array>
#include <fmt/format.h>

namespace {

constexpr float kSlotSize = 140;
constexpr float kSlotSpacing = 155;
constexpr float kLetterSize = 150;
constexpr float kLetterSpacing = 175;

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

    // Letter i of the word stands in column kColumns[i]; the first n columns, closed up, are in
    // no order that spells a word of n letters (n from 2 to 7).
    constexpr std::array<int, 7> kColumns{3, 0, 5, 1, 6, 2, 4};
    auto& bubbles = content::tasks::Object(engine, root, "Letters", {0, -105}, {1920, 160});
    auto& letterHolder = bubbles.AddComponent<letters::LetterButtonHolder>();
    auto& ghosts = content::tasks::Object(engine, root, "Ghosts", {0, 0}, {1920, 1080});
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const float x = (static_cast<float>(kColumns[i]) - 3) * kLetterSpacing;
        letterHolder.letterButtons.emplace_back(
            &content::tasks::DraggableLetter(engine, bubbles, ghosts, fmt::format("Letter{}", i), {x, 0}, kLetterSize));
    }
    task.letters = &letterHolder;
    task.letterSpacing = kLetterSpacing;
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/DragLettersTask", BuildDragLettersTask);

}  // namespace
