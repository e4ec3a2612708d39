// Tasks/PairsTask: the instruction, six balloons floating in a row over the middle (ghosts drawn
// over everything), the two drop places with "+" between them and "= <target>" after them
// below, the clock with the pair counter at the right, the success indicator.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "content/numbers/tasks/NumberTaskWidgets.h"
#include "content/numbers/tasks/PieceWidgets.h"
#include "numbers/tasks/PairsTask.h"

#include <fmt/format.h>

namespace {

// Shared by a balloon and its ghost, so the dragged picture has the same size as the one it stands
// for.
constexpr engine::Vec2 kBalloon{170, 220};
constexpr float kPlace = 200;

// The lambda cuts off the six letters of "answer": "answer5" gives "5" and "answer10" gives "10".
// A name added here needs a prefix of that length.
const content::TaskObjectSprites answers({"answer5", "answer6", "answer7", "answer8", "answer9", "answer10"},
                                         {120, 120}, [](const std::string& name) { return name.substr(6); });

// Makes one drop place and ties it to the task. The pop effect is added before anything else
// because it has to be the first child; at 200 * 1.2 = 240 it reaches 20 past each edge of the
// place.
numbers::BalloonDrop& Place(engine::Engine& engine, engine::GameObject& parent, std::string name, float x,
                            numbers::PairsTask& task) {
    auto& object = content::tasks::Object(engine, parent, std::move(name), {x, 0}, {kPlace, kPlace});
    content::numbertasks::PopEffect(engine, object, kPlace * 1.2f);
    object.AddComponent<engine::Image>().sprite = content::numbertasks::LoosePicture(engine, "SlotFrame");
    auto& drop = object.AddComponent<numbers::BalloonDrop>();
    drop.task = &task;
    return drop;
}

void Sign(engine::Engine& engine, engine::GameObject& parent, std::string name, float x, const std::string& sprite) {
    auto& image = content::tasks::Object(engine, parent, std::move(name), {x, 0}, {120, 120}).AddComponent<engine::Image>();
    image.sprite = content::numbertasks::TaskPicture(engine, sprite);
    image.raycastTarget = false;
}

engine::GameObject& BuildPairsTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "PairsTask");
    // The task component comes first because the places and balloons below store a pointer to it,
    // while its own fields are filled in as the parts are made.
    auto& task = root.AddComponent<numbers::PairsTask>();
    task.taskDescriptor = &content::tasks::DescriptionLabel(engine, root);
    task.taskDescription = task.taskDescriptor.get();

    // Right of the train's seats, which lie over the bottom left on every screen shape: a balloon
    // dropped on a seat would never reach its place.
    auto& row = content::tasks::Object(engine, root, "Sum", {330, -230}, {1000, 240});
    // The five parts of the sum stand 150 apart from -300 to 300. With the row at x 330, Drop1 is
    // centred at 30 on the canvas and the answer at 630, its right edge at 720.
    task.drop1 = &Place(engine, row, "Drop1", -300, task);
    Sign(engine, row, "Plus", -150, "plus");
    task.drop2 = &Place(engine, row, "Drop2", 0, task);
    Sign(engine, row, "Equals", 150, "equals");
    auto& answer = content::tasks::Object(engine, row, "Answer", {300, 0}, {180, 180}).AddComponent<engine::Image>();
    answer.raycastTarget = false;
    // No sprite is set here; the task gets the image so that it can show the target.
    task.answerImage = &answer;

    auto& balloons = content::tasks::Object(engine, root, "Balloons", {0, 0}, {1920, 1080});
    task.balloons = &balloons;
    // Made after the sum and the balloons so that a ghost is drawn over them, with the same centre
    // and size as the balloons' holder so that both use the same coordinates.
    auto& ghosts = content::tasks::Object(engine, root, "Ghosts", {0, 0}, {1920, 1080});
    for (int i = 0; i < 6; ++i) {
        const auto name = fmt::format("Balloon{}", i);
        // Balloon 0 is at x -2.5 * 230 - 60 = -635 and balloon 5 at 515, alternating between y 150
        // and 90. The shift of 60 to the left keeps the last one's right edge at 600, clear of the
        // clock, which begins at 680.
        const engine::Vec2 at{(static_cast<float>(i) - 2.5f) * 230 - 60, i % 2 == 0 ? 150.0f : 90.0f};
        auto& object = content::tasks::Object(engine, balloons, name, at, kBalloon);
        content::numbertasks::PopEffect(engine, object, kBalloon.y * 1.2f);
        object.AddComponent<engine::Image>().preserveAspect = true;
        auto& ghost = content::tasks::Object(engine, ghosts, name + "Ghost", {0, 0}, kBalloon);
        auto& ghostImage = ghost.AddComponent<engine::Image>();
        ghostImage.preserveAspect = true;
        // The ghost must not catch the pointer, or it would cover the drop place under it.
        ghostImage.raycastTarget = false;
        ghost.SetActive(false);
        auto& balloon = object.AddComponent<numbers::NumberBalloonDrag>();
        balloon.SetGhost(&ghostImage);
        balloon.task = &task;
    }
    const auto clock = content::numbertasks::ClockWithCounter(engine, root, {780, 200});
    task.pointer = clock.hand;
    task.tens = clock.tens;
    task.ones = clock.ones;
    task.successIndicator = &content::numbertasks::SuccessIndicator(engine, root, {780, -40});
    content::tasks::TouchBlocker(engine, root);
    return root;
}

// Constructed at static initialisation, which ties the builder to its template name without a call
// from elsewhere in this file.
const content::TemplateRegistration registration("Tasks/PairsTask", BuildPairsTask);

}  // namespace
