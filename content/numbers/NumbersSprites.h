#pragma once
// The numbers game's own pictures, drawn as placeholders unless
// content/pictures/<atlas>/<name>.png exists (registering twice is harmless):
//   "NumberloopUI"        the station's platform looks "Platform0".."Platform2" and the success
//                         look "Platform3", "Star", "Play", "Replay", "IntroBoard"
//   "NumberloopAnimals"   each animal standing ("Bear") and seated ("Bear_sit"), one per
//                         AnimalType name

#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <string_view>

namespace content {

inline constexpr const char* kNumbersUiAtlas = "NumberloopUI";
inline constexpr const char* kAnimalAtlas = "NumberloopAnimals";

const engine::Sprite* NumbersUiSprite(engine::Engine& engine, std::string_view name);
const engine::Sprite* AnimalSprite(engine::Engine& engine, std::string_view name);

}  // namespace content
