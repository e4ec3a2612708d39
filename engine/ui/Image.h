#pragma once
// A picture on the canvas: a sprite (owned by the resources, which outlive every screen) drawn
// into the object's rectangle, tinted by the graphic's colour. A fill method other than None
// shows only fillAmount (0..1) of it:
//   Horizontal  fillOrigin 0 grows from the left, 1 from the right
//   Vertical    fillOrigin 0 grows from the bottom, 1 from the top
//   Radial360   a sweep around the centre starting at fillOrigin 0 bottom, 1 right, 2 top,
//               3 left, clockwise or counter-clockwise
// Hit tests use the whole rectangle whatever the fill.
//
// A sliced image (type Sliced, a sprite with a border) keeps the sprite's corners at their size
// and stretches its edges along and its middle both ways, so one rounded picture makes a button
// or a panel of any size; a rectangle smaller than the corners shrinks them in proportion. A
// sliced image is drawn whole (fills and preserveAspect are for simple ones); a sprite without
// a border is drawn simple.

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class ImageType { Simple, Sliced };

class Image final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Draw the sprite at its own aspect ratio, fitted inside the rectangle.
    bool preserveAspect = false;

    void SetFillAmount(float amount);
    // The rectangle takes the sprite's natural size (nothing happens without a sprite).
    void SetNativeSize();
};

}  // namespace engine
