/*
 * Turns a press on one choice into a verdict for the CompareTask found up the hierarchy: Awake
 * looks the task up and hooks Clicked() to the button, and correctChoice picks which of the task's
 * callbacks runs. Without a task, a press does nothing.
 */
#include "numbers/tasks/CompareButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "numbers/tasks/CompareTask.h"

namespace numbers {

void CompareButton::Awake() {
    parentTask_ = gameObject().GetComponentInParent<CompareTask>();
    SetOnClick();
}

void CompareButton::SetOnClick() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { Clicked(); }, this);
}

void CompareButton::Clicked() {
    if (!parentTask_) return;
    if (!correctChoice) {
        // This is the position relative to the button's parent, not the world position.
        const auto& position = transform().localPosition;
        parentTask_->OnWrongChoice({position.x, position.y});
        return;
    }
    // Only the picture goes; the object stays active because the effect shown next is its child.
    if (auto* image = GetComponent<engine::Image>()) {
        image->sprite = nullptr;
        image->color.a = 0;
    }
    if (auto* effect = gameObject().child(0)) effect->SetActive(true);
    parentTask_->OnCorrectChoice();
}

}  // namespace numbers
