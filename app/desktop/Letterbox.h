#pragma once
// Fits the engine's screen (a fixed 16:9 area, origin bottom-left, y up) into the window's
// drawable pixels (origin top-left, y down) at the largest scale that shows all of it, centred,
// with bars on the two sides that are left over. Drawing and the mouse both go through it, so
// what is hit is what is drawn.

#include "engine/scene/Math.h"

namespace app::desktop {

struct Letterbox {
    int screenWidth = 1;   // engine screen pixels
    int screenHeight = 1;
    float scale = 1;       // window pixels per screen pixel
    float left = 0;        // window pixels of the bar on the left and the one on top
    float top = 0;

    static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    engine::Vec2 ToWindow(engine::Vec2 screen) const;
    engine::Vec2 ToScreen(engine::Vec2 window) const;
    float width() const { return float(screenWidth) * scale; }
    float height() const { return float(screenHeight) * scale; }
};

}  // namespace app::desktop
