// Tasks/CalculationTask: the instruction, the equation row (slot, sign, slot, "=", slot) over
// the middle, three number tiles below it with their ghosts drawn over everything, the
// wrong-choice marker.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "content/numbers/tasks/NumberTaskWidgets.h"
#include "content/numbers/tasks/PieceWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "numbers/tasks/Calculation.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <fmt/format.h>

namespace {

// A slot is 20 wider than a tile, so a tile centred on it leaves 10 free on each side.
constexpr float kSlot = 210;
constexpr float kTile = 190;

// The x offset is measured within the equation row, and y stays 0 so that the slots line up with
// the signs. The slot keeps a pointer to the task it belongs to.
numbers::VariableDrop& Slot(engine::Engine& engine, engine::GameObject& parent, std::string name, float x,
                            numbers::Calculation& task) {
    auto& object = content::tasks::Object(engine, parent, std::move(name), {x, 0}, {kSlot, kSlot});
    // Empty: a dashed frame that stands out on the scenery; filled: the number's card.
    object.AddComponent<engine::Image>().sprite = content::numbertasks::LoosePicture(engine, "SlotFrame");
    auto& slot = object.AddComponent<numbers::VariableDrop>();
    slot.task = &task;
    return slot;
}

engine::GameObject& BuildCalculationTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "CalculationTask");
    auto& task = root.AddComponent<numbers::Calculation>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);

    // The five parts sit at steps of 250, from -500 to 500. A slot reaches 105 from its centre and
    // a sign 80, which leaves a gap of 65 between neighbours. The outer slots end at 605, inside
    // the row's half width of 700.
    auto& equation = content::tasks::Object(engine, root, "Equation", {80, 140}, {1400, 260});
    task.firstVariable = &Slot(engine, equation, "FirstVariable", -500, task);
    // No sprite is set here, because the sign depends on the calculation; the task reaches the
    // image through its operand field. The equals sign below is fixed and gets its picture at
    // once.
    auto& sign = content::tasks::Object(engine, equation, "Operand", {-250, 0}, {160, 160}).AddComponent<engine::Image>();
    sign.raycastTarget = false;
    task.operand = &sign;
    task.secondVariable = &Slot(engine, equation, "SecondVariable", 0, task);
    auto& equals = content::tasks::Object(engine, equation, "Equals", {250, 0}, {160, 160}).AddComponent<engine::Image>();
    equals.sprite = content::numbertasks::TaskPicture(engine, "equals");
    equals.raycastTarget = false;
    task.thirdVariable = &Slot(engine, equation, "ThirdVariable", 500, task);

    auto& tiles = content::tasks::Object(engine, root, "ChoiceVariables", {250, -250}, {900, 220});
    task.choiceVariables = &tiles;
    // Made after the tiles and as a sibling of their group, so the ghosts are drawn over the tiles
    // and the equation. Putting a ghost under its tile would tie its drawing order to that tile.
    auto& ghosts = content::tasks::Object(engine, root, "Ghosts", {0, 0}, {1920, 1080});
    for (int i = 0; i < 3; ++i) {
        const auto name = fmt::format("Tile{}", i);
        auto& ghost = content::tasks::Object(engine, ghosts, name + "Ghost", {0, 0}, {kTile, kTile});
        auto& ghostImage = ghost.AddComponent<engine::Image>();
        // A visible ghost must not catch the pointer in place of the slot beneath it.
        ghostImage.raycastTarget = false;
        ghost.SetActive(false);
        // Offsets are -260, 0 and 260; with tiles 190 wide this leaves gaps of 70.
        auto& object =
            content::tasks::Object(engine, tiles, name, {(static_cast<float>(i) - 1) * 260, 0}, {kTile, kTile});
        object.AddComponent<engine::Image>();
        // Keeps the source silent when the task appears; a sound has to be started explicitly.
        object.AddComponent<engine::AudioSource>().playOnAwake = false;
        auto& tile = object.AddComponent<numbers::VariableDrag>();
        // Each tile gets the ghost made in the same pass, so the ghost must exist before this
        // call.
        tile.SetGhost(&ghostImage);
        tile.task = &task;
    }
    // The marker needs the task and the task needs the marker, so both pointers are set once the
    // two exist.
    auto& marker = content::numbertasks::WrongChoiceMarker(engine, root);
    marker.calculation = &task;
    task.wrongChoiceLight = &marker;
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/CalculationTask", BuildCalculationTask);

}  // namespace
