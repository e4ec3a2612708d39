/*
 * Moves the menu button once, at start, when the screen is wide enough.
 */
#include "parents/ParentsSceneScaler.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace parents {

void ParentsSceneScaler::Start() {
    const int width = engine().screenWidth(), height = engine().screenHeight();
    // The height test also guards the division. 2400 x 1080 gives about 2.22 and goes on; 1920 x
    // 1080 gives about 1.78 and returns.
    if (height <= 0 || static_cast<double>(width) / height < kWideAspect) return;
    auto* button = engine().Find("MenuButton");
    auto* canvasObject = engine().Find("Canvas");
    if (!button || !canvasObject) return;
    // The rule is in screen pixels; the canvas's world is in canvas pixels.
    const auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    auto position = button->transform().position();
    // With width 2400 and scale 2 this is -1200 + 80 = -1120 screen pixels, so 560 canvas pixels
    // left of the canvas's x.
    position.x = canvasObject->transform().position().x + static_cast<float>(-(width / 2) + width / 30) / scale;
    button->transform().SetPosition(position);
}

}  // namespace parents
