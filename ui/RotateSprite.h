#pragma once
// Spins its object about the screen's depth axis at _spinSpeed degrees per second:
// counter-clockwise when spinForward, clockwise otherwise.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace ui {

class RotateSprite : public engine::Component {
public:
    bool spinForward = true;
    int _spinSpeed = 1;
    engine::Vec3 spinVector{};  // the axis, chosen when the component is created

    void Awake() override { spinVector = {0, 0, spinForward ? 1.0f : -1.0f}; }
    void Update() override;
};

}  // namespace ui
