// Tasks/WhatWordTask: the asked picture above a row of three written words (four on Hard).

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "letters/tasks/WhatWordTask.h"

#include <fmt/format.h>

namespace {

// Builds the task with both of its word rows in place from the start, each hidden, and hands the
// task one holder per row, so that showing the right one is left to run time. WordRow makes a
// single row and returns the holder that lists its buttons from left to right.
engine::Ref<letters::AnswerButtonHolder> WordRow(engine::Engine& engine, engine::GameObject& root, const char* name,
                                                 int count, float spacing, float width) {
    auto& row = content::tasks::Object(engine, root, name, {0, -10}, {1920, 130});
    auto& holder = row.AddComponent<letters::AnswerButtonHolder>();
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0: three words 480 apart stand at -480, 0 and 480, four words 420
        // apart at -630, -210, 210 and 630. The division is done in floats, which keeps the half
        // step an even count needs.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
        holder.answerButtons.emplace_back(
            &content::tasks::AnswerButtonWidget(engine, row, fmt::format("Word{}", i), {x, 0}, {width, 130}));
    }
    row.SetActive(false);
    return &holder;
}

engine::GameObject& BuildWhatWordTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "WhatWordTask");
    auto& task = root.AddComponent<letters::WhatWordTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    task.askedWord = &content::tasks::Picture(engine, root, "AskedWord", {0, 215}, 280);
    // Spacing must stay above the button width: these values leave 60 units between three words
    // and 40 between four.
    task.answerButtonsMedium = WordRow(engine, root, "WordsMedium", 3, 480, 420);
    task.answerButtonsHard = WordRow(engine, root, "WordsHard", 4, 420, 380);
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/WhatWordTask", BuildWhatWordTask);

}  // namespace
