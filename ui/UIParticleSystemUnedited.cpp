/*
 * Emits particles from a fixed pool of child images and moves them frame by frame. Awake settles
 * the look, builds the pool and may start a play. Each play owns a timer in playTimers_, while
 * isPlaying_ and playtime_ are shared by all of them. One routine, Run, steps the flights and then
 * the plays at the end of each frame, until neither is left.
 */
#include "ui/UIParticleSystemUnedited.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Sprite.h"

#include <cmath>
#include <numbers>

namespace ui {
namespace {

engine::Vec3 Direction(engine::Vec2 main, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const engine::Vec2 turned{main.x * c - main.y * s, main.x * s + main.y * c};
    const float length = turned.Length();
    // A zero vector has no direction; the particle then moves by gravity alone.
    if (length <= 0) return {};
    return {turned.x / length, turned.y / length, 0};
}

}  // namespace

void UIParticleSystemUnedited::Awake() {
    ChooseLook();
    if (particlePool_.empty()) BuildPool();
    if (PlayOnAwake) Play();
}

void UIParticleSystemUnedited::BuildPool() {
    // Room for all particles alive at once plus a tenth: 5 s x 10 a second x 1.1 + 1 gives 56. The
    // minimum of 1 keeps the pool usable when either factor is 0.
    const int size = std::max(1, static_cast<int>(std::floor(Lifetime * EmissionsPerSecond * 1.1f + 1)));
    particlePoolPointer_ = 0;
    particlePool_.reserve(static_cast<std::size_t>(size));
    flights_.assign(static_cast<std::size_t>(size), Flight{});
    playTimers_.reserve(4);
    for (int i = 0; i < size; ++i) {
        auto& particle = gameObject().AddChild("Particle");
        particle.SetActive(false);
        auto& image = particle.AddComponent<engine::Image>();
        image.sprite = Particle;
        image.raycastTarget = false;
        if (Particle) particle.transform().size = Particle->size;
        particlePool_.emplace_back(&image);
    }
}

void UIParticleSystemUnedited::Play() {
    if (!gameObject().activeInHierarchy()) {
        engine::LogWarning("UIParticleSystem on {}: cannot play while the object is inactive", gameObject().name());
        return;
    }
    isPlaying_ = true;
    // The clock is shared, so a new play also gives those already running a fresh duration.
    playtime_ = 0;
    // A play's first frame runs at once, as a routine runs to its first wait.
    float timer = 0;
    if (StepPlay(timer)) playTimers_.push_back(timer);
    EnsureRunning();
}

void UIParticleSystemUnedited::EnsureRunning() {
    // A second runner would step every flight twice a frame.
    if (runner_ && engine().IsRunning(runner_)) return;
    if (playTimers_.empty() && flyingCount_ == 0) return;
    runner_ = StartCoroutine(Run());
}

engine::Routine UIParticleSystemUnedited::Run() {
    while (!playTimers_.empty() || flyingCount_ > 0) {
        co_await engine::EndOfFrame();
        // Flights first: a particle emitted below has had its first step already.
        for (std::size_t i = 0; i < flights_.size(); ++i)
            if (flights_[i].flying) StepFlight(i);
        StepPlays();
    }
    runner_ = {};
}

void UIParticleSystemUnedited::StepPlays() {
    std::erase_if(playTimers_, [this](float& timer) { return !StepPlay(timer); });
}

bool UIParticleSystemUnedited::StepPlay(float& timer) {
    // Tested before this frame's time is added, so the frame that crosses Duration still emits.
    // Clearing the shared flag ends the other plays at their next step too.
    if (!isPlaying_ || (playtime_ >= Duration && !Looping)) {
        isPlaying_ = false;
        return false;
    }
    const float dt = engine().deltaTime();
    playtime_ += dt;
    timer += dt;
    if (EmissionsPerSecond > 0) {
        const float interval = 1 / EmissionsPerSecond;
        // With an interval of 0.1, a timer of 0.35 emits three times and keeps 0.05 for the next
        // frame.
        while (timer > interval) {
            timer -= interval;
            Emit();
        }
    }
    return true;
}

void UIParticleSystemUnedited::Emit() {
    const int size = static_cast<int>(particlePool_.size());
    if (size == 0) return;
    // The pointer goes up while the index goes down: in a pool of 56 the first emission uses entry
    // 54. It moves on even when the emission is then dropped.
    particlePoolPointer_ = (particlePoolPointer_ + 1) % size;
    const auto index = static_cast<std::size_t>(size - 1 - particlePoolPointer_);
    auto& flight = flights_[index];
    auto* image = particlePool_[index].get();
    if (flight.flying || !image) return;  // still in the air: this emission is dropped

    auto& particle = image->gameObject();
    particle.transform().localPosition = {};
    particle.SetActive(true);
    flight.age = 0;
    flight.direction = Direction(EmissionDirection, engine().random().Range(-EmissionAngle / 2, EmissionAngle / 2));
    // Flag and count are set before the first step because that step may land the particle at
    // once, as with a Lifetime of 0, and Land ignores entries that are not flying.
    flight.flying = true;
    ++flyingCount_;
    StepFlight(index);
}

void UIParticleSystemUnedited::StepFlight(std::size_t index) {
    auto& flight = flights_[index];
    if (flight.age >= Lifetime) {
        Land(index);
        return;
    }
    auto* image = particlePool_[index].get();
    if (!image) {
        Land(index);
        return;
    }
    flight.age += engine().deltaTime();
    const float r = Lifetime > 0 ? flight.age / Lifetime : 1;
    auto& placement = image->transform();
    // A fixed move per frame, not scaled by frame time; only the age, which gravity grows with,
    // follows the clock.
    placement.localPosition = placement.localPosition + flight.direction * (SpeedOverLifetime.Evaluate(r) * Speed) +
                              engine::Vec3{0, Gravity * flight.age, 0};
    const float scale = SizeOverLifetime.Evaluate(r) * Size;
    placement.localScale = {scale, scale};
    placement.localRotation = Rotation * flight.age;
    image->color = ColorOverLifetime.Evaluate(r);
}

void UIParticleSystemUnedited::Land(std::size_t index) {
    auto& flight = flights_[index];
    // Keeps flyingCount_ right when OnDisable calls this for every entry, flying or not.
    if (!flight.flying) return;
    flight.flying = false;
    --flyingCount_;
    if (auto* image = particlePool_[index].get()) image->gameObject().SetActive(false);
}

void UIParticleSystemUnedited::OnDisable() {
    if (gameObject().activeInHierarchy()) return;  // only the component: its routine goes on
    // The object went inactive, which ends its routines: every play and flight ends with them.
    isPlaying_ = false;
    playTimers_.clear();
    for (std::size_t i = 0; i < flights_.size(); ++i) Land(i);
    runner_ = {};
}

}  // namespace ui
