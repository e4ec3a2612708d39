#pragma once
// The lookup behind the localised-asset components: the sprite that the current language shows
// for an asset key, or null when the language has none (the layout's picture then stays).
// The language tables map keys to sprite paths in their section "Sprites":
//
//   msgctxt "Sprites"
//   msgid "ParentsSign"
//   msgstr "ParentsUI/ParentsSign_FI"

#include <string_view>

namespace engine {
class Engine;
struct Sprite;
}  // namespace engine

namespace localisation {

const engine::Sprite* FindLocalizedSprite(engine::Engine& engine, std::string_view key);

}  // namespace localisation
