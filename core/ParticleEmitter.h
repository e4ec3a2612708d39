#pragma once
// What the fireworks starter needs of a particle emitter; the user-interface particle systems
// (ui/UIParticleSystem) derive from it, so the scene code here does not depend on ui/.

#include "engine/scene/Component.h"

namespace core {

class ParticleEmitter : public engine::Component {
public:
    virtual void Play() = 0;
    virtual bool IsPlaying() const = 0;
};

}  // namespace core
