// Tasks/CountTask: the instruction, seven hidden groups of 3 to 9 food pictures in one or two
// rows over the middle, three number buttons below them, the wrong-choice marker.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "content/numbers/tasks/NumberTaskWidgets.h"
#include "engine/ui/Button.h"
#include "numbers/tasks/CountTask.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <fmt/format.h>

namespace {

constexpr float kPicture = 150;
// Leaves 25 between neighbouring pictures of 150.
constexpr float kPictureSpacing = 175;
constexpr float kButton = 190;

// The food pictures come from the picture table (content/pictures/pictures.tsv).
const content::TaskObjectSprites food({"apples", "cakes", "candies", "chocolates", "icecreams", "strawberries"},
                                      {200, 200});


// A group of n pictures: one row up to five, else two rows (the longer one on top).
numbers::ImageList& Group(engine::Engine& engine, engine::GameObject& parent, int n) {
    auto& object = content::tasks::Object(engine, parent, fmt::format("{}Objects", n), {80, 150}, {1200, 400});
    auto& list = object.AddComponent<numbers::ImageList>();
    // Rounds up so that the odd picture goes to the top row: 7 splits into 4 and 3, 9 into 5 and
    // 4.
    const int top = n <= 5 ? n : (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        const bool firstRow = i < top;
        const int inRow = firstRow ? top : n - top;
        const int column = firstRow ? i : i - top;
        // Centres each row on its own count. For n = 7 the top row stands at -262.5, -87.5, 87.5
        // and 262.5, and the lower row at -175, 0 and 175.
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kPictureSpacing;
        // A single row stays on the group's middle line. Two rows lie 190 apart, which leaves 40
        // between pictures 150 high.
        const float y = n <= 5 ? 0 : (firstRow ? 95.0f : -95.0f);
        auto& image = content::tasks::Object(engine, object, fmt::format("Object{}", i), {x, y}, {kPicture, kPicture})
                          .AddComponent<engine::Image>();
        image.preserveAspect = true;
        image.raycastTarget = false;
        // The list keeps the order of creation: the top row from left to right, then the lower
        // one.
        list.images.emplace_back(&image);
    }
    // Groups share one position and would overlap if shown together, so each starts hidden.
    object.SetActive(false);
    return list;
}

engine::GameObject& BuildCountTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "CountTask");
    auto& task = root.AddComponent<numbers::CountTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    auto& groups = content::tasks::Object(engine, root, "Objects", {0, 0}, {1920, 1080});
    // The index is the count less 3: objectGroups[0] has three pictures and objectGroups[6] has
    // nine. Code that picks a group must use the same shift, and another range here needs an array
    // to match.
    for (int n = 3; n <= 9; ++n) task.objectGroups[static_cast<std::size_t>(n - 3)] = &Group(engine, groups, n);

    auto& buttons = content::tasks::Object(engine, root, "CountButtons", {250, -230}, {900, 220});
    task.countButtons = &buttons;
    // The buttons stand at -260, 0 and 260, with 70 between them. Their images get no sprite here,
    // as the numbers offered depend on the round.
    for (int i = 0; i < 3; ++i) {
        auto& object = content::tasks::Object(engine, buttons, fmt::format("CountButton{}", i),
                                              {(static_cast<float>(i) - 1) * 260, 0}, {kButton, kButton});
        // The effect is made for 190 * 1.3 = 247, larger than the button but still below the
        // spacing of 260.
        content::numbertasks::PopEffect(engine, object, kButton * 1.3f);
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>();
        object.AddComponent<numbers::CountButton>().task = &task;
    }
    // Links the marker and the task both ways, using the marker's field for this kind of task.
    auto& marker = content::numbertasks::WrongChoiceMarker(engine, root);
    marker.count = &task;
    task.wrongChoiceLight = &marker;
    content::tasks::TouchBlocker(engine, root);
    return root;
}

// Hands over the builder without calling it. The object has internal linkage, so other layouts can
// use the same variable name, but the template path has to be its own.
const content::TemplateRegistration registration("Tasks/CountTask", BuildCountTask);

}  // namespace
