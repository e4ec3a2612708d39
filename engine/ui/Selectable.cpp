/*
 * Answers from the flags, canvas groups and event system as they stand at each call, so a control
 * keeps no pressed state of its own.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::IsPressed() const {
    const auto& events = engine().events();
    if (!events.pointerPressed() || events.dragging() || events.pointer().pointerPress.get() != &gameObject() ||
        !IsInteractable())
        return false;
    // The topmost hit may be a child's graphic, so the walk goes up from it; no hit at all reads
    // as not pressed.
    for (const auto* over = events.pointer().pointerCurrentRaycast.get(); over; over = over->parent())
        if (over == &gameObject()) return true;
    return false;
}

}  // namespace engine
