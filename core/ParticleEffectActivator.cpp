/*
 * Fires off an effect in one pass: scatter, sound, emitters. The children are placed before the
 * emitters start, so that these play from their new places. A missing canvas costs only the
 * scatter.
 */
#include "core/ParticleEffectActivator.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace core {

void ParticleEffectActivator::ActivateParticleEffects() {
    if (randomizeLocations) {
        if (auto* canvas = engine().FindWithTag("Canvas")) {
            const auto centre = canvas->transform().position();
            const auto size = canvas->transform().size;
            auto& random = engine().random();
            for (const auto& child : gameObject().children()) {
                // A canvas centred at x = 960 with a width of 1920 gives the range 0 to 1920.
                const float x = random.Range(centre.x - size.x / 2, centre.x + size.x / 2);
                const float y = random.Range(centre.y - size.y / 2, centre.y + size.y / 2);
                child->transform().SetPosition({x, y, 0});
            }
        } else {
            engine::LogError("ParticleEffectActivator: no object tagged Canvas; the effect stays where it is");
        }
    }

    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->Play();

    // Emptied first, so that repeated activations do not pile up the same emitters.
    particleEffects.clear();
    for (auto* emitter : gameObject().GetComponentsInChildren<ParticleEmitter>()) {
        particleEffects.emplace_back(emitter);
        emitter->Play();
    }
}

}  // namespace core
