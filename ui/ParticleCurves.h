#pragma once
// The value types a particle emitter is configured with: a curve from relative age (0..1) to a
// factor, and a colour gradient over relative age. Both interpolate linearly between their keys
// and hold flat before the first and after the last.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Math.h"

#include <vector>

namespace ui {

struct Curve {
    std::vector<engine::Keyframe> keys;  // in time order; none means a constant 1

    float Evaluate(float t) const;
};

struct GradientKey {
    float time = 0;
    engine::Color color;
};

struct Gradient {
    std::vector<GradientKey> keys;  // in time order; none means white

    engine::Color Evaluate(float t) const;
};

}  // namespace ui
