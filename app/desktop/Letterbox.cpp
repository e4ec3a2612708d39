/*
 * Fits the engine's screen into the window at one scale, centred, and converts points both ways.
 */
#include "app/desktop/Letterbox.h"

#include <algorithm>

namespace app::desktop {

Letterbox Letterbox::Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    box.screenWidth = std::max(1, screenWidth);
    box.screenHeight = std::max(1, screenHeight);
    const float byWidth = float(std::max(1, windowWidth)) / float(box.screenWidth);
    const float byHeight = float(std::max(1, windowHeight)) / float(box.screenHeight);
    // The smaller ratio makes both sides fit: 1920 x 1080 in 1280 x 800 takes 0.667, not 0.741.
    box.scale = std::min(byWidth, byHeight);
    box.left = (float(windowWidth) - box.width()) / 2;
    box.top = (float(windowHeight) - box.height()) / 2;
    return box;
}

engine::Vec2 Letterbox::ToWindow(engine::Vec2 screen) const {
    return {left + screen.x * scale, top + (float(screenHeight) - screen.y) * scale};
}

// Undoes ToWindow, including its y flip. Points on the bars fall outside the screen's range and
// are not clamped.
engine::Vec2 Letterbox::ToScreen(engine::Vec2 window) const {
    return {(window.x - left) / scale, float(screenHeight) - (window.y - top) / scale};
}

}  // namespace app::desktop
