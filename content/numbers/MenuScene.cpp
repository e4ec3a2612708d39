#include "content/Layout.h"
#include "content/core/SceneSprites.h"
#include "content/numbers/NumbersScreens.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>

namespace content {
namespace {

// The sky tile's shape as the game screen shows it (960 x 340 pixels at twice the size).
constexpr float kSkyAspect = 1920.0f / 680.0f;

void ScenePicture(engine::Engine& engine, engine::GameObject& parent, const std::string& sprite, engine::Vec2 position,
                  engine::Vec2 size) {
    auto& image = Place(engine, parent, sprite, position, size).AddComponent<engine::Image>();
    image.sprite = SceneSprite(engine, sprite);
    image.raycastTarget = false;
}

}  // namespace

void AddMenuScene(engine::Engine& engine, engine::GameObject& panel) {
    const auto screen = ScreenSize(engine);
    const float bottom = -screen.y / 2;
    // The sky keeps its picture's shape (one round sun on every screen shape): as wide as its
    // height asks, cut at the sides.
    const float skyHeight = screen.y - 100;
    ScenePicture(engine, panel, "Sky", {0, bottom + 100 + skyHeight / 2}, {std::max(screen.x + 4, skyHeight * kSkyAspect), skyHeight});
    ScenePicture(engine, panel, "Hills", {0, bottom + 330}, {screen.x + 4, 420});
    ScenePicture(engine, panel, "Meadow", {0, bottom + 120}, {screen.x + 4, 390});
}

}  // namespace content
