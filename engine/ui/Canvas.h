#pragma once
// The root of a user-interface tree. Layouts are written for a reference resolution of
// 1920 x 1080 canvas pixels; the canvas scales that to the screen by its height, its width or a
// blend of the two. World space is canvas pixels with the origin at the bottom-left corner of
// the screen: the canvas object stands at the screen's centre and its rectangle covers the
// screen, so a child at local (0, 0) is in the middle of the screen.
//
// A canvas on a root object places itself (when it wakes, and in its update whenever the
// screen size or the scaling settings change); a canvas nested under another one is drawn
// and hit as part of its parent's tree.
// Among root canvases a higher sortingOrder draws on top; equal orders draw in root order.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    // 0 matches the width, 1 the height; between them the scale blends logarithmically.
    float matchWidthOrHeight = 1;
    int sortingOrder = 0;

    // Screen pixels per canvas pixel.
    float scaleFactor() const;
    // The screen's size in canvas pixels.
    Vec2 canvasSize() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    // The canvas that a root canvas belongs to: itself, or the outermost canvas above it.
    Canvas& rootCanvas();
    bool isRootCanvas() const;

    // Places the canvas over the screen again if the screen size or the scaling settings
    // changed. The canvas's update does this every frame, the event system before hit tests.
    void Refresh();

    void Awake() override;
    void Update() override;

private:
    void PlaceOnScreen();

    Vec2 placedSize_;  // canvasSize() when last placed
};

}  // namespace engine
