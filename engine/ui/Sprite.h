#pragma once
// A picture by name. A sprite with a picture file (or pixels in memory) is drawn from it; one
// without is drawn as a generated placeholder (its caption, or else its name, on a card
// coloured from the name), so every name can be shown. The caption is for names that are not
// what the picture shows: the letter "ж" is the sprite "g1". A border marks the edges that a
// sliced image (Image.h) keeps at their size while its middle stretches.

#include "engine/scene/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded picture held in memory (a downloaded one): rows top to bottom, 4 bytes (RGBA) a pixel.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The widths of a sprite's edges, in canvas pixels as drawn (the picture's pixels in proportion
// to its natural size); all zero: no border.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    friend bool operator==(SpriteBorder, SpriteBorder) = default;
};

struct Sprite {
    std::string name;
    std::string atlas;               // the atlas it belongs to, empty for a loose picture
    std::filesystem::path picture;   // empty: drawn as its placeholder
    Vec2 size{256, 256};             // natural size in canvas pixels
    std::string caption{};           // what its placeholder reads; empty: the name
    std::shared_ptr<const Pixels> pixels{};  // in memory instead of a file (downloads)
    SpriteBorder border{};
};

}  // namespace engine
