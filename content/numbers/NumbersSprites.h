#pragma once
// The numbers game's own pictures, drawn as placeholders unless
// content/pictures/<atlas>/<name>.png exists (registering twice is harmless):
//   "NumberloopUI"        "Star", "Play", "Replay", "IntroBoard"
//   "NumberloopStations"  the station's platform looks "Platform0".."Platform2" and the success
//                         look "Platform3", drawn to the platform's shape (1200 x 520)
//   "NumberloopAnimals"   each animal standing ("Bear") and seated ("Bear_sit"), one per
//                         AnimalType name

#include "engine/scene/Engine.h"
#include "engine/ui/Sprite.h"

#include <string_view>

namespace content {

inline constexpr const char* kNumbersUiAtlas = "NumberloopUI";
inline constexpr const char* kAnimalAtlas = "NumberloopAnimals";
inline constexpr const char* kStationAtlas = "NumberloopStations";

const engine::Sprite* NumbersUiSprite(engine::Engine& engine, std::string_view name);
const engine::Sprite* AnimalSprite(engine::Engine& engine, std::string_view name);
const engine::Sprite* StationSprite(engine::Engine& engine, std::string_view name);

}  // namespace content
