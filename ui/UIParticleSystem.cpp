/*
 * Fills the base emitter's gradient and sprite from random candidates, before the pool copies the
 * sprite.
 */
#include "ui/UIParticleSystem.h"

#include "engine/scene/Engine.h"

#include <array>

namespace ui {

void UIParticleSystem::ChooseLook() {
    auto& random = engine().random();
    const std::array<const Gradient*, 3> gradients{&ColorOverLifetime1, &ColorOverLifetime2, &ColorOverLifetime3};
    // The gradient is drawn first; swapping the two draws would change the look a seed gives.
    ColorOverLifetime = *gradients[static_cast<std::size_t>(random.Range(0, 3))];
    const std::array<const engine::Sprite*, 7> sprites{Particle1, Particle2, Particle3, Particle4,
                                                       Particle5, Particle6, Particle7};
    Particle = sprites[static_cast<std::size_t>(random.Range(0, 7))];
}

}  // namespace ui
