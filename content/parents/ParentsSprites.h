#pragma once
// The parents' area pictures (atlas "ParentsUI", drawn by tools/draw-parents-pictures.sh): the
// parents' button, the back button, the progress rings, a card for buttons with words, and the
// "Parents" sign of each language ("ParentsSign_<LANG>", found through the localised sprites).

#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <string_view>

namespace content {

inline constexpr const char* kParentsAtlas = "ParentsUI";

// A sprite of the atlas (registering the atlas first).
const engine::Sprite* ParentsSprite(engine::Engine& engine, std::string_view name);

}  // namespace content
