#pragma once
// The parents' area pictures (atlas "ParentsUI", drawn by tools/draw-parents-pictures.sh): the
// parents' button, the back button, the progress rings, the flags, and the "Parents" sign of
// each language ("ParentsSign_<LANG>", found through the localised sprites). Buttons, cards and
// keys have the controls' shapes (content/Controls.h).

#include "engine/scene/Engine.h"
#include "engine/ui/Sprite.h"

#include <string_view>

namespace content {

inline constexpr const char* kParentsAtlas = "ParentsUI";

// A sprite of the atlas (registering the atlas first).
const engine::Sprite* ParentsSprite(engine::Engine& engine, std::string_view name);

}  // namespace content
