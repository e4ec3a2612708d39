#pragma once
// The particle emitter of the fireworks: when created it picks one of three colour gradients
// and one of seven sprites, each with equal chance from the engine's generator, so several
// fireworks look different. Otherwise it is UIParticleSystemUnedited.

#include "ui/UIParticleSystemUnedited.h"

namespace ui {

class UIParticleSystem : public UIParticleSystemUnedited {
public:
    // --- Layout configuration: the candidates
    const engine::Sprite* Particle1 = nullptr;
    const engine::Sprite* Particle2 = nullptr;
    const engine::Sprite* Particle3 = nullptr;
    const engine::Sprite* Particle4 = nullptr;
    const engine::Sprite* Particle5 = nullptr;
    const engine::Sprite* Particle6 = nullptr;
    const engine::Sprite* Particle7 = nullptr;
    Gradient ColorOverLifetime1;
    Gradient ColorOverLifetime2;
    Gradient ColorOverLifetime3;

protected:
    void ChooseLook() override;
};

}  // namespace ui
