/*
 * Evaluates curves and gradients through one shared sampler; the two differ only in how a key's
 * value is read and what an empty key list yields.
 */
#include "ui/ParticleCurves.h"

namespace ui {
namespace {

engine::Color Lerp(engine::Color a, engine::Color b, float u) {
    return {engine::Lerp(a.r, b.r, u), engine::Lerp(a.g, b.g, u), engine::Lerp(a.b, b.b, u), engine::Lerp(a.a, b.a, u)};
}

// Linear between the keys around t, flat outside them; shared by curves and gradients.
template <typename Key, typename Value, typename ValueOf>
Value Sample(const std::vector<Key>& keys, float t, Value none, ValueOf valueOf) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return valueOf(keys.front());
    // Stops at the first key not earlier than t, which relies on time order.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        const float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 give u = 0.25.
        const float u = span > 0 ? (t - a.time) / span : 1;
        using engine::Lerp;
        using ui::Lerp;
        return Lerp(valueOf(a), valueOf(b), u);
    }
    return valueOf(keys.back());
}

}  // namespace

float Curve::Evaluate(float t) const {
    return Sample(keys, t, 1.0f, [](const engine::Keyframe& k) { return k.value; });
}

engine::Color Gradient::Evaluate(float t) const {
    return Sample(keys, t, engine::Color{}, [](const GradientKey& k) { return k.color; });
}

}  // namespace ui
