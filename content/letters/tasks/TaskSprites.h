#pragma once
// The sprite atlases the letters tasks draw from, registered with the engine's resources under
// fixed names. Every name the tasks can ask for is listed, so without picture files each one
// is drawn as its placeholder; a picture content/pictures/<atlas>/<sprite>.png replaces it.
// The letters driver's template hands the first two to GameManager; the memory task's layout
// takes the third and the fifth (the cards' back, "CardBack"). The fourth holds the tasks' own
// drawn parts (the drag task's letter slot).

#include "engine/scene/Engine.h"
#include "engine/ui/SpriteAtlas.h"

#include <string>
#include <vector>

namespace content {

inline constexpr const char* kAlphabetAtlas = "Alphabet";
inline constexpr const char* kWordPicturesAtlas = "WordPictures";
inline constexpr const char* kMemoryCardAtlas = "MemoryCards";
inline constexpr const char* kTaskPartsAtlas = "LetterloopTasks";
inline constexpr const char* kCardBackAtlas = "MemoryCardBack";

// Letter sprites: Latin capitals, the Nordic file names in capitals ("AE"), the Cyrillic file
// names ("g1", "zg"): every letter a word of any language can hold.
const engine::SpriteAtlas& RegisterAlphabetAtlas(engine::Engine& engine);
// Word pictures: every name of the picture enumerations, in capitals ("COW").
const engine::SpriteAtlas& RegisterWordPicturesAtlas(engine::Engine& engine);
// Memory cards of every language ("A_apple", "к_кот").
const engine::SpriteAtlas& RegisterMemoryCardAtlas(engine::Engine& engine);
// The tasks' drawn parts ("LetterSlot").
const engine::SpriteAtlas& RegisterTaskPartsAtlas(engine::Engine& engine);
// The memory cards' back ("CardBack"), drawn to the card's shape.
const engine::SpriteAtlas& RegisterCardBackAtlas(engine::Engine& engine);

std::vector<std::string> AlphabetSpriteNames();
std::vector<std::string> WordPictureNames();
std::vector<std::string> MemoryCardSpriteNames();
std::vector<std::string> TaskPartNames();

}  // namespace content
