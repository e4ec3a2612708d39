/*
 * Walks from an object up through its parents and combines the groups met on the way; both walks
 * pass over a disabled group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (auto* at = &object; at; at = at->parent())
        if (auto* group = at->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return true;
}

float CanvasGroup::AlphaAt(const GameObject* object) {
    float alpha = 1;
    // A null object skips the loop and yields 1.
    for (auto* at = object; at; at = at->parent())
        if (auto* group = at->GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    return alpha;
}

}  // namespace engine
