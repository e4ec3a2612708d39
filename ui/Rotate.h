#pragma once
// Turns its object about the vertical axis at 100 degrees per second, from the angles it had
// when it started. The canvas is flat, so a turn about the vertical axis shows as the picture's
// width following the cosine of the angle (and about the horizontal axis, its height); the turn
// about the depth axis is the transform's rotation.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace ui {

class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

    engine::Vec3 angle{};  // Euler angles in degrees: x horizontal, y vertical, z depth axis

    void Start() override;
    void Update() override;

private:
    void Apply();

    engine::Vec2 restScale_{1, 1};
};

}  // namespace ui
