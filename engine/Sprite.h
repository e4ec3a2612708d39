#pragma once
// A picture by name. A sprite with a picture file (or pixels in memory) is drawn from it; one
// without is drawn as a generated placeholder (its caption, or else its name, on a card
// coloured from the name), so every name can be shown. The caption is for names that are not
// what the picture shows: the letter "ж" is the sprite "g1".

#include "engine/Math.h"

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

struct Sprite {
    std::string name;
    std::string atlas;               // the atlas it belongs to, empty for a loose picture
    std::filesystem::path picture;   // empty: drawn as its placeholder
    Vec2 size{256, 256};             // natural size in canvas pixels
    std::string caption{};           // what its placeholder reads; empty: the name
    std::shared_ptr<const Pixels> pixels{};  // in memory instead of a file (downloads)
};

}  // namespace engine
