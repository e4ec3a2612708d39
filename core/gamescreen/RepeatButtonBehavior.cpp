/*
 * Forwards a press to the current round driver, and does nothing when there is none.
 */
#include "core/gamescreen/RepeatButtonBehavior.h"

#include "core/RoundDriver.h"
#include "engine/scene/GameObject.h"

namespace core {

void RepeatButtonBehavior::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!image) image = GetComponent<engine::Image>();
}

void RepeatButtonBehavior::OnButtonPress() {
    if (auto* driver = core::RoundDriver::Current()) driver->RepeatCurrentTaskDescriptionAudio();
}

// Flag and tint change together, so the button's look matches whether it can be pressed.
void RepeatButtonBehavior::ChangeButtonState(bool interactable) {
    if (button) button->interactable = interactable;
    if (image) image->color = interactable ? normalColor : disabledColor;
}

}  // namespace core
