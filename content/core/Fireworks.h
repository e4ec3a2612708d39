#pragma once
// The fireworks effect, built under the parent: "Fireworks" with a ParticleEffectActivator
// (random places on the canvas) and its sound, and three bursts "Burst1".."Burst3", each a
// UIParticleSystem that waits for the activator (no play on creation, no looping) and picks
// one of three gradients and seven sparks. The round drivers' IgniteFireworks calls
// ActivateParticleEffects() on it; its sound is Audio/Letterloop/SFX/fireworks (another game
// gives the activator's player its own clip).

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace content {

inline constexpr int kFireworkBursts = 3;

engine::GameObject& BuildFireworks(engine::Engine& engine, engine::GameObject* parent);

}  // namespace content
