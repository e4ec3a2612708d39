#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace engine
