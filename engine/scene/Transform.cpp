/*
 * Derives world placement on demand by walking up the parents. Nothing is cached, so a changed
 * local field shows in the next query.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <numbers>

namespace engine {

Transform* Transform::parent() const {
    auto* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Affine Transform::LocalMatrix() const {
    const float radians = localRotation * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Scales first, then rotates, then moves: at 90 degrees with scale 1 the point (1, 0) turns to
    // (0, 1).
    return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y, localPosition.x,
            localPosition.y};
}

Affine Transform::WorldMatrix() const {
    const auto local = LocalMatrix();
    const auto* p = parent();
    return p ? Affine::Compose(p->WorldMatrix(), local) : local;
}

Vec3 Transform::position() const {
    const auto* p = parent();
    if (!p) return localPosition;
    // The position is a point in the parent's space, so the object's own rotation and scale play
    // no part.
    const auto world = p->WorldMatrix().Apply(localPosition.xy());
    return {world.x, world.y, localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const auto* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    const auto local = p->WorldMatrix().Inverse().Apply(world.xy());
    localPosition = {local.x, local.y, world.z};
}

Vec2 Transform::lossyScale() const {
    const auto m = WorldMatrix();
    // These are lengths of the mapped axes, so a mirroring scale of -1 reads as 1.
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

float Transform::worldRotation() const {
    const auto* p = parent();
    return localRotation + (p ? p->worldRotation() : 0.f);
}

Vec2 Transform::WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

bool Transform::Contains(Vec2 world) const {
    const auto local = WorldToLocal(world);
    // The origin is the centre: a width of 100 reaches from -50 to 50, edges included.
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

}  // namespace engine
