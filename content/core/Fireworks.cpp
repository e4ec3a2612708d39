/*
 * Assembles the fireworks effect: a parent object with the activator and the sound, and child
 * objects that each carry one particle emitter. The emitters and the sound are all set not to
 * start on their own, so building the effect shows and plays nothing until the activator is used.
 * The activator gets a pointer to the sound on its own object.
 */
#include "content/core/Fireworks.h"

#include "content/core/SceneSprites.h"
#include "core/ParticleEffectActivator.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "ui/UIParticleSystem.h"

#include <fmt/format.h>

namespace content {
namespace {

// The colour reaches its second value at 70% of the gradient, then keeps that red, green and blue
// while only the alpha falls to 0, so a spark fades out without darkening.
ui::Gradient Fade(engine::Color from, engine::Color to) {
    return ui::Gradient{{{0, from}, {0.7f, to}, {1, {to.r, to.g, to.b, 0}}}};
}

void AddBurst(engine::Engine& engine, engine::GameObject& effect, int number) {
    auto& burst = engine.CreateObject(fmt::format("Burst{}", number), &effect);
    auto& emitter = burst.AddComponent<ui::UIParticleSystem>();
    emitter.PlayOnAwake = false;
    emitter.Looping = false;
    emitter.Duration = 0.25f;
    emitter.EmissionsPerSecond = 160;
    emitter.Lifetime = 1.2f;
    emitter.Speed = 9;
    emitter.EmissionAngle = 360;
    emitter.Rotation = 180;
    emitter.SizeOverLifetime.keys = {{0, 0.6f}, {0.2f, 1.3f}, {1, 0.4f}};
    emitter.SpeedOverLifetime.keys = {{0, 1}, {0.5f, 0.35f}, {1, 0.1f}};
    emitter.ColorOverLifetime1 = Fade({1, 0.85f, 0.2f, 1}, {1, 0.3f, 0.1f, 1});
    emitter.ColorOverLifetime2 = Fade({0.4f, 0.9f, 1, 1}, {0.6f, 0.3f, 1, 1});
    emitter.ColorOverLifetime3 = Fade({0.5f, 1, 0.4f, 1}, {1, 0.4f, 0.8f, 1});
    const auto& sparks = RegisterParticleAtlas(engine);
    // Pointers to the emitter's seven separate fields let one loop fill them: i = 0 puts Spark1
    // into Particle1, i = 6 Spark7 into Particle7. The array, the loop's limit and the names in
    // RegisterParticleAtlas have to change together.
    const engine::Sprite** candidates[] = {&emitter.Particle1, &emitter.Particle2, &emitter.Particle3,
                                           &emitter.Particle4, &emitter.Particle5, &emitter.Particle6,
                                           &emitter.Particle7};
    for (int i = 0; i < 7; ++i) *candidates[i] = sparks.GetSprite(fmt::format("Spark{}", i + 1));
}

}  // namespace

engine::GameObject& BuildFireworks(engine::Engine& engine, engine::GameObject* parent) {
    auto& effect = engine.CreateObject("Fireworks", parent);
    // Counting from 1 gives the names Burst1 to Burst3.
    for (int i = 1; i <= kFireworkBursts; ++i) AddBurst(engine, effect, i);
    auto& sound = effect.AddComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    sound.SetClip(engine.resources().LoadClip("Audio/Letterloop/SFX/fireworks"));
    auto& activator = effect.AddComponent<core::ParticleEffectActivator>();
    activator.randomizeLocations = true;
    activator.audioSource = &sound;
    return effect;
}

}  // namespace content
