/*
 * Derives a graphic's alpha, canvas and pointer catching from its object and the parents above at
 * each call, storing no result here.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::drawColor() const {
    Color result = color;
    result.a *= CanvasGroup::AlphaAt(&gameObject());
    return result;
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::CatchesPointer() const {
    if (!raycastTarget || !isActiveAndEnabled() || gameObject().destroyed()) return false;
    // Starts at the graphic's own object; one enabled group with blocksRaycasts off anywhere up
    // the chain is enough to refuse.
    for (auto* object = &gameObject(); object; object = object->parent())
        if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts)
            return false;
    return true;
}

}  // namespace engine
