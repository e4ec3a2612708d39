#include "content/core/Landscape.h"

#include "content/Layout.h"
#include "content/core/SceneSprites.h"
#include "core/BackgroundMover.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace content {
namespace {

constexpr float kTileWidth = 1920;

struct Layer {
    const char* name;
    const char* sprite;
    float y;
    float height;
};
constexpr std::array<Layer, 3> kLayers{{
    {"Far", "Sky", 200, 680},
    {"Middle", "Hills", -60, 420},
    {"Near", "Meadow", -345, 390},  // down to the screen's bottom edge, below the track too
}};

// A row of tiles from the screen's left edge to `reach` to the right of it, in the pictures' own
// colours (a tint turned the sun olive and the meadow brown).
// A taller tile keeps its picture's shape (the sun stays round) and so is wider too.
void AddTiles(engine::Engine& engine, engine::GameObject& row, const char* sprite, float height, float reach,
              float tileWidth = kTileWidth) {
    const float left = -ScreenSize(engine).x / 2 + tileWidth / 2;
    const int count = static_cast<int>(std::ceil(reach / tileWidth));
    for (int i = 0; i < count; ++i) {
        auto& tile = engine.CreateObject(fmt::format("Tile{}", i), &row);
        tile.transform().localPosition = {left + tileWidth * static_cast<float>(i), 0, 0};
        tile.transform().size = {tileWidth + 2, height};  // overlap a little: no seams between tiles
        auto& image = tile.AddComponent<engine::Image>();
        image.sprite = SceneSprite(engine, sprite);
        image.raycastTarget = false;
    }
}

}  // namespace

engine::GameObject& BuildLandscape(engine::Engine& engine, engine::GameObject* parent) {
    return BuildLandscapeReaching(engine, parent, kLandscapeScreens * kTileWidth);
}

engine::GameObject& BuildLandscapeReaching(engine::Engine& engine, engine::GameObject* parent, float reach) {
    // The ground keeps to the screen's bottom edge; a taller screen shows more sky.
    const float extra = ScreenSize(engine).y - kPlayArea.y;
    auto& landscape = engine.CreateObject("Landscape", parent);
    for (int b = 0; b < kBackgroundCount; ++b) {
        auto& background = engine.CreateObject(fmt::format("Background{}", b + 1), &landscape);
        for (std::size_t l = 0; l < kLayers.size(); ++l) {
            const auto& layer = kLayers[l];
            const bool sky = l == 0;
            auto& row = engine.CreateObject(layer.name, &background);
            row.transform().localPosition = {0, layer.y - extra / 2 + (sky ? extra / 2 : 0), 0};
            const float height = layer.height + (sky ? extra : 0);
            AddTiles(engine, row, layer.sprite, height, reach, kTileWidth * height / layer.height);
        }
    }

    auto& track = engine.CreateObject("Track", parent);
    track.transform().localPosition = {0, -420 - extra / 2, 0};
    AddTiles(engine, track, "Track", 80, reach);

    auto& mover = landscape.AddComponent<core::BackgroundMover>();
    mover.trackHolder = &track;
    return landscape;
}

}  // namespace content
