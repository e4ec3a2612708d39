#pragma once
// The letters game screens' own pictures (atlas "LetterloopUI": buttons, coin, pause panel,
// wrong-answer mark), drawn as placeholders unless content/pictures/LetterloopUI/<name>.png
// exists. Registering twice is harmless.

#include "engine/scene/Engine.h"
#include "engine/ui/Sprite.h"

#include <string_view>

namespace content {

inline constexpr const char* kLettersUiAtlas = "LetterloopUI";

// A sprite of the atlas (registering it first).
const engine::Sprite* LettersUiSprite(engine::Engine& engine, std::string_view name);

}  // namespace content
