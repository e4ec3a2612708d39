/*
 * Shows a number on a button and passes its tap to the task as right or wrong, with the button's
 * position for a wrong one.
 */
#include "numbers/tasks/CountButton.h"

#include "engine/scene/GameObject.h"
#include "numbers/tasks/CountTask.h"
#include "numbers/tasks/TaskAssets.h"

#include <fmt/format.h>

namespace numbers {

void CountButton::TakeMissingReferences() {
    if (!image) image = GetComponent<engine::Image>();
    if (!button) button = GetComponent<engine::Button>();
}

void CountButton::Awake() { TakeMissingReferences(); }

void CountButton::SetNumber(int number) {
    // Taken here too, so the call also works before Awake has run.
    TakeMissingReferences();
    assignedNumber = number;
    if (image) image->sprite = assets::TaskSprite(fmt::format("numberpink{}", number));
}

void CountButton::SetOnClick() {
    TakeMissingReferences();
    if (button) button->onClick.AddListener([this] { OnClick(); }, this);
}

void CountButton::RemoveClicks() {
    if (button) button->onClick.RemoveAllListeners();
}

void CountButton::OnClick() {
    if (!task) return;
    if (correctChoice) task->OnCorrectChoice();
    else task->OnWrongChoice(transform().position().xy());
}

void CountButton::Explode() {
    if (image) {
        image->sprite = nullptr;
        // Nothing here restores the alpha: a later SetNumber sets only the sprite, so a burst
        // button stays invisible.
        image->color.a = 0;
    }
    if (auto* effect = gameObject().child(0)) effect->SetActive(true);
}

}  // namespace numbers
