/*
 * Adds to the angle each frame and redraws the object from it.
 */
#include "ui/Rotate.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

namespace ui {

void Rotate::Start() {
    // Apply works from this stored scale; multiplying the current one would compound and stay at
    // zero once edge on.
    restScale_ = transform().localScale;
    angle = {0, 0, transform().localRotation};
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * engine().deltaTime();
    Apply();
}

void Rotate::Apply() {
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    auto& t = transform();
    t.localRotation = angle.z;
    t.localScale = {restScale_.x * std::cos(angle.y * toRadians), restScale_.y * std::cos(angle.x * toRadians)};
}

}  // namespace ui
