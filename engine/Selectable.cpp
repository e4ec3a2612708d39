/*
 * Answers whether a control may react to the pointer and whether it counts as held down at this
 * moment.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::IsPressed() const {
    const auto& events = engine().events();
    if (!events.pointerPressed() || events.dragging() || events.pointer().pointerPress.get() != &gameObject() ||
        !IsInteractable())
        return false;
    // The pointer may be over a child, such as a label, so the parents are climbed; once it has
    // left the control, the climb ends at null.
    for (const auto* over = events.pointer().pointerCurrentRaycast.get(); over; over = over->parent())
        if (over == &gameObject()) return true;
    return false;
}

}  // namespace engine
