#pragma once
// The pictures of the shop, the score screen and the success screen (atlas
// "LetterloopRoundEnd": shop front and window, hint hand, medal, trophy, giraffe, buttons,
// coin and clock), drawn as placeholders unless content/pictures/LetterloopRoundEnd/<name>.png exists.
// Registering twice is harmless.

#include "engine/scene/Engine.h"
#include "engine/ui/Sprite.h"

#include <string_view>

namespace content {

inline constexpr const char* kRoundEndAtlas = "LetterloopRoundEnd";

// A sprite of the atlas (registering it first).
const engine::Sprite* RoundEndSprite(engine::Engine& engine, std::string_view name);

}  // namespace content
