/*
 * Supplies vector arithmetic, linear blending, a colour and a 2-D affine map as plain values.
 * Transform builds an Affine from each object's local placement, composes them up the parent chain
 * and inverts the result to bring world points back into local space.
 */
#pragma once
// Small value types for canvas space: pixels, y up, rotation in degrees about the depth axis.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Compares floats exactly, so values that differ only by rounding are unequal.
    friend bool operator==(Vec2, Vec2) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    Vec2 xy() const { return {x, y}; }
};

// t is not clamped: blending 0 and 10 with t = 1.5 gives 15.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

// A 2-D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // The result applies local first, then parent. With a parent of scale 2 and tx 10, a local tx
    // of 5 becomes 2 * 5 + 10 = 20.
    static Affine Compose(const Affine& parent, const Affine& local) {
        return {parent.a * local.a + parent.c * local.b, parent.b * local.a + parent.d * local.b,
                parent.a * local.c + parent.c * local.d, parent.b * local.c + parent.d * local.d,
                parent.a * local.tx + parent.c * local.ty + parent.tx,
                parent.b * local.tx + parent.d * local.ty + parent.ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Inverse() const {
        const float det = a * d - b * c;
        // A zero scale on either axis has no inverse; the zero map returned instead sends every
        // point to the origin.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine
