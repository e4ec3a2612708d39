#pragma once
// Placement of an object relative to its parent: position in canvas pixels (y up, origin at the
// parent's centre), rotation in degrees about the depth axis, scale, and the size of the
// object's rectangle (what images fill and hit tests use).

#include "engine/scene/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 localScale{1, 1};
    Vec2 size{100, 100};

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;

    Vec3 position() const;  // world (canvas) position
    void SetPosition(Vec3 world);
    Vec2 lossyScale() const;
    float worldRotation() const;

    Vec2 WorldToLocal(Vec2 world) const;
    // True when the world point lies inside this object's rectangle.
    bool Contains(Vec2 world) const;

private:
    GameObject& owner_;
};

}  // namespace engine
