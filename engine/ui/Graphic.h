#pragma once
// Base of everything drawn on a canvas: a colour with alpha and whether the graphic is a
// raycast target (catches the pointer). A graphic that is no raycast target lets the pointer
// through to what lies below it. Drawing multiplies the alpha by the canvas groups above.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // The colour to draw with: alpha multiplied by every enclosing canvas group's alpha.
    Color drawColor() const;
    // The nearest canvas above (or on) the graphic's object, or null when it is on none.
    Canvas* canvas() const;
    // A raycast target that is active, enabled and not under a group that lets rays through.
    bool CatchesPointer() const;
};

}  // namespace engine
