/*
 * Converts between screen pixels and canvas pixels and keeps a root canvas's rectangle stretched
 * over the screen. The conversions go through scaleFactor, which is worked out anew on each call,
 * so they follow a resize at once; the transform follows only when Awake or Refresh leads to
 * PlaceOnScreen.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

float Canvas::scaleFactor() const {
    const Engine& e = engine();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || e.screenWidth() <= 0 || e.screenHeight() <= 0)
        return 1;
    const float byWidth = std::log2(float(e.screenWidth()) / referenceResolution.x);
    const float byHeight = std::log2(float(e.screenHeight()) / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: at twice the reference width and half its
    // height, a match of 0.5 blends 1 and -1 to 0, a scale of 1.
    return std::exp2(Lerp(byWidth, byHeight, matchWidthOrHeight));
}

Vec2 Canvas::canvasSize() const {
    const float scale = scaleFactor();
    return {float(engine().screenWidth()) / scale, float(engine().screenHeight()) / scale};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const { return screen * (1 / scaleFactor()); }

Vec2 Canvas::WorldToScreen(Vec2 world) const { return world * scaleFactor(); }

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (auto* object = gameObject().parent(); object; object = object->parent())
        if (auto* canvas = object->GetComponent<Canvas>()) root = canvas;
    return *root;
}

bool Canvas::isRootCanvas() const {
    for (auto* object = gameObject().parent(); object; object = object->parent())
        if (object->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() { PlaceOnScreen(); }

void Canvas::Update() { Refresh(); }

void Canvas::Refresh() {
    if (canvasSize() != placedSize_) PlaceOnScreen();
}

void Canvas::PlaceOnScreen() {
    const Vec2 size = canvasSize();
    // Stored before the root test, so a nested canvas does not come back here on every Refresh.
    placedSize_ = size;
    if (!isRootCanvas()) return;
    auto& t = transform();
    t.size = size;
    t.localScale = {1, 1};
    t.localRotation = 0;
    t.SetPosition({size.x / 2, size.y / 2, t.localPosition.z});
}

}  // namespace engine
