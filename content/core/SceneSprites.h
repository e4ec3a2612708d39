#pragma once
// The sprite atlases of the shared scene: "Scene" (train, character, landscape, track) and
// "Particles" (the seven firework sparks). Registering twice is harmless.

#include "engine/scene/Engine.h"
#include "engine/ui/SpriteAtlas.h"

namespace content {

inline constexpr const char* kSceneAtlas = "Scene";
inline constexpr const char* kParticleAtlas = "Particles";

const engine::SpriteAtlas& RegisterSceneAtlas(engine::Engine& engine);
const engine::SpriteAtlas& RegisterParticleAtlas(engine::Engine& engine);
// A sprite of the scene atlas (registering it first).
const engine::Sprite* SceneSprite(engine::Engine& engine, std::string_view name);

}  // namespace content
