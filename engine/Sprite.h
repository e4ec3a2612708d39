#pragma once
// A picture by name. A sprite with a picture file is drawn from it; one without is drawn as a
// generated placeholder (its caption, or else its name, on a card coloured from the name), so
// every name can be shown. The caption is for names that are not what the picture shows: the
// letter "ж" is the sprite "g1".

#include "engine/Math.h"

#include <filesystem>
#include <string>

namespace engine {

struct Sprite {
    std::string name;
    std::string atlas;               // the atlas it belongs to, empty for a loose picture
    std::filesystem::path picture;   // empty: drawn as its placeholder
    Vec2 size{256, 256};             // natural size in canvas pixels
    std::string caption{};           // what its placeholder reads; empty: the name
};

}  // namespace engine
