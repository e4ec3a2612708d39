#pragma once
// A user-interface particle emitter: small images fly out of the emitter within a cone around
// EmissionDirection, fall under Gravity, and change size, speed and colour over their life.
// Every particle image is made once, when the emitter is created (a pool of
// floor(Lifetime * EmissionsPerSecond * 1.1 + 1) inactive children named "Particle"), and reused
// in turn; nothing is created while it plays.
//
//   created   pool built; with PlayOnAwake the emitter starts at once
//   Play()    IsPlaying; a play emits EmissionsPerSecond particles a second, once per frame at
//             its end, until Duration has passed (never when Looping); a second Play while
//             playing runs a second play beside the first
//   flight    each frame at its end: position += direction * SpeedOverLifetime(r) * Speed +
//             up * Gravity * age (a step per frame, not scaled by the frame time), scale, turn
//             and colour from the relative age r; the particle lands after Lifetime seconds
//
// This emitter shows the one Particle sprite and ColorOverLifetime gradient its layout sets;
// UIParticleSystem picks them at random from candidates.

#include "core/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "ui/ParticleCurves.h"

#include <cstdint>
#include <vector>

namespace engine {
struct Sprite;
}

namespace ui {

class UIParticleSystemUnedited : public core::ParticleEmitter {
public:
    // --- Layout configuration
    const engine::Sprite* Particle = nullptr;
    float Duration = 5;
    bool Looping = true;
    float Lifetime = 5;
    float Speed = 5;
    float Size = 1;
    float Rotation = 0;  // degrees per second of particle age
    bool PlayOnAwake = true;
    float Gravity = -9.81f;
    float EmissionsPerSecond = 10;
    engine::Vec2 EmissionDirection{0, 1};
    float EmissionAngle = 90;  // width of the cone, degrees
    Gradient ColorOverLifetime;
    Curve SizeOverLifetime;
    Curve SpeedOverLifetime;

    void Play() override;
    bool IsPlaying() const override { return isPlaying_; }
    float Playtime() const { return playtime_; }
    int ParticlePoolPointer() const { return particlePoolPointer_; }
    const std::vector<engine::Ref<engine::Image>>& ParticlePool() const { return particlePool_; }
    // Particles in flight now.
    int flyingCount() const { return flyingCount_; }

    void Awake() override;
    void OnDisable() override;

protected:
    // Chooses the look before the pool is built (UIParticleSystem's random pick).
    virtual void ChooseLook() {}

private:
    struct Flight {
        engine::Vec3 direction{};
        float age = 0;
        bool flying = false;
    };

    void BuildPool();
    engine::Routine Run();
    // One frame of every play: false once a play has ended.
    void StepPlays();
    bool StepPlay(float& timer);
    void Emit();
    void StepFlight(std::size_t index);
    void Land(std::size_t index);
    void EnsureRunning();

    bool isPlaying_ = false;
    float playtime_ = 0;
    int particlePoolPointer_ = 0;
    std::vector<engine::Ref<engine::Image>> particlePool_;
    std::vector<Flight> flights_;       // one per pool entry
    std::vector<float> playTimers_;     // the emission timer of each running play
    int flyingCount_ = 0;
    engine::RoutineId runner_;
};

}  // namespace ui
