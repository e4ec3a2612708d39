/*
 * Finds the two keyframes around a time and blends between them; a track without keys gives 0.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/Math.h"

namespace engine {

float PropertyTrack::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        // Keys (0, 1) and (2, 3) at time 0.5 give the fraction 0.25 and the value 1.5.
        if (time < b.time) return Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
    }
    return keys.back().value;
}

}  // namespace engine
