#pragma once
// The gift atlas of the letters shop: one sprite per GiftType name ("Teddybear"), drawn as its
// placeholder unless content/pictures/Gifts/<name>.png exists.

#include "engine/scene/Engine.h"
#include "engine/ui/SpriteAtlas.h"

namespace content {

inline constexpr const char* kGiftAtlas = "Gifts";

const engine::SpriteAtlas& RegisterGiftAtlas(engine::Engine& engine);

}  // namespace content
