#pragma once
// Starts a fireworks effect: optionally scatters the effect's direct children at random places
// on the canvas (the object tagged "Canvas"), plays the effect's sound and starts every particle
// emitter on the effect and its descendants. The round drivers' IgniteFireworks calls it.

#include "core/ParticleEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace core {

class ParticleEffectActivator : public engine::Component {
public:
    std::vector<engine::Ref<ParticleEmitter>> particleEffects;  // found at the last activation
    bool randomizeLocations = false;
    engine::Ref<engine::AudioSource> audioSource;  // else the player on the effect's object

    void ActivateParticleEffects();
};

}  // namespace core
