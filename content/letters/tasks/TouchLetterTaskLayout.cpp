// Tasks/TouchLetterTask: a letter bubble that falls from the top in one of five columns to
// just above a row of four answer buttons.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "engine/ui/Button.h"
#include "letters/tasks/TouchLetterTask.h"

#include <fmt/format.h>

namespace {

engine::GameObject& BuildTouchLetterTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "TouchLetterTask");
    auto& task = root.AddComponent<letters::TouchLetterTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    task.questionButtonXStartPositions = {-600, -300, 0, 300, 600};
    task.questionButtonStartYPosition = 310;
    task.questionButtonEndYPosition = 150;
    task.questionButtonFallSpeed = 110;

    auto& bubble = content::tasks::Bubble(engine, root, "QuestionBubble", {0, 310}, 180);
    // The falling bubble is not tapped: touches go through it to the answers.
    bubble.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    task.questionButton = &bubble;

    auto& answers = content::tasks::Object(engine, root, "Answers", {0, -5}, {1920, 140});
    auto& holder = answers.AddComponent<letters::AnswerButtonHolder>();
    for (int i = 0; i < 4; ++i)
        holder.answerButtons.emplace_back(&content::tasks::AnswerButtonWidget(
            engine, answers, fmt::format("Answer{}", i), {-570.0f + 380.0f * static_cast<float>(i), 0}, {300, 140}));
    answers.SetActive(false);
    task.answerButtons = &holder;

    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/TouchLetterTask", BuildTouchLetterTask);

}  // namespace
