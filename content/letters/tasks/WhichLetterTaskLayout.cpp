// Tasks/WhichLetterTask: three rows of letter bubbles (three, four and five), one per
// difficulty, all hidden until the task shows the row of the game's difficulty.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "letters/tasks/WhichLetterTask.h"

#include <fmt/format.h>

namespace {

// Builds all the rows when the task is created and gives the task a holder for each, so changing
// rows later needs no new objects. BubbleRow does the work for one row: it places the bubbles
// evenly around the middle, lists them in the holder from left to right and leaves the row
// inactive.
engine::Ref<letters::LetterButtonHolder> BubbleRow(engine::Engine& engine, engine::GameObject& root, const char* name,
                                                   int count, float spacing) {
    auto& row = content::tasks::Object(engine, root, name, {0, 90}, {1920, 300});
    auto& holder = row.AddComponent<letters::LetterButtonHolder>();
    for (int i = 0; i < count; ++i) {
        // The row is symmetric about x = 0 for odd and even counts: three bubbles 420 apart stand
        // at -420, 0 and 420, four 360 apart at -540, -180, 180 and 540.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
        holder.letterButtons.emplace_back(&content::tasks::Bubble(engine, row, fmt::format("Bubble{}", i), {x, 0}, 230));
    }
    row.SetActive(false);
    return &holder;
}

engine::GameObject& BuildWhichLetterTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "WhichLetterTask");
    auto& task = root.AddComponent<letters::WhichLetterTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    // The spacing shrinks as the count grows, so the outermost centres stay within 600 units of
    // the middle: 420, 540 and 600.
    task.letterButtonsEasy = BubbleRow(engine, root, "BubblesEasy", 3, 420);
    task.letterButtonsMedium = BubbleRow(engine, root, "BubblesMedium", 4, 360);
    task.letterButtonsHard = BubbleRow(engine, root, "BubblesHard", 5, 300);
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/WhichLetterTask", BuildWhichLetterTask);

}  // namespace
