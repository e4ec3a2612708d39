/*
 * Builds the triangles for a filled or sliced image. FillTriangles and SliceQuads each empty the
 * caller's vector first and leave it empty when a size is not positive; the helpers behind them
 * only append. Partial straight fills cut the rectangle and radial ones fan out from its centre,
 * and both take texture coordinates from the position within the whole rectangle, so the picture
 * is cropped, not squeezed. Sliced images compute positions and texture cuts separately, because
 * their corners do not stretch with the rectangle.
 */
#include "app/desktop/Fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app::desktop {
namespace {

using engine::FillMethod;
using engine::Vec2;

struct Rect {
    float left, bottom, right, top;
};

FillVertex At(Vec2 size, Vec2 p) {
    // Shifts the centred position to 0..1 and flips y: the left edge gives u 0, the top edge v 0.
    // An axis without length gives 0 instead of dividing by zero.
    return {p, {size.x > 0 ? p.x / size.x + 0.5f : 0, size.y > 0 ? 0.5f - p.y / size.y : 0}};
}

void AddQuad(std::vector<FillVertex>& out, Vec2 size, Rect r) {
    const FillVertex a = At(size, {r.left, r.bottom}), b = At(size, {r.right, r.bottom});
    const FillVertex c = At(size, {r.right, r.top}), d = At(size, {r.left, r.top});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre at the angle (radians, counter-clockwise from +x) leaves the rectangle.
Vec2 BorderPoint(Vec2 half, double angle) {
    const double cs = std::cos(angle), sn = std::sin(angle);
    // The distance along the ray to the nearer side. A ray almost parallel to a pair of sides
    // skips them, which avoids dividing by nearly zero; sine and cosine are never both that small,
    // so one limit applies.
    double t = 1e30;
    if (std::abs(cs) > 1e-9) t = std::min(t, half.x / std::abs(cs));
    if (std::abs(sn) > 1e-9) t = std::min(t, half.y / std::abs(sn));
    return {float(cs * t), float(sn * t)};
}

void AddRadial(std::vector<FillVertex>& out, Vec2 size, float amount, int origin, bool clockwise) {
    constexpr double pi = std::numbers::pi;
    const Vec2 half{size.x / 2, size.y / 2};
    // fillOrigin 0 bottom, 1 right, 2 top, 3 left.
    const double start = -pi / 2 + (origin % 4) * pi / 2;
    // Angles grow counter-clockwise with y up, so a clockwise sweep subtracts its offsets from the
    // start.
    const double direction = clockwise ? -1 : 1;
    const double sweep = double(amount) * 2 * pi;

    // The sweep's own ends and every corner it passes, in sweep order.
    std::array<double, 6> offsets{0, sweep};
    std::size_t count = 2;
    for (const Vec2 corner : {Vec2{half.x, half.y}, Vec2{-half.x, half.y}, Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}}) {
        // How far into the sweep the corner comes. fmod keeps the sign, so negative offsets get a
        // full turn added: on a square, clockwise from the bottom, the bottom-left corner is at
        // pi/4 and the bottom-right at -pi/4, which becomes 7pi/4.
        double offset = std::fmod((std::atan2(corner.y, corner.x) - start) * direction, 2 * pi);
        if (offset < 0) offset += 2 * pi;
        // A corner lying exactly on either end is left out, as it would only add an empty
        // triangle.
        if (offset > 0 && offset < sweep) offsets[count++] = offset;
    }
    // At most six: an insertion sort (std::sort here makes g++ 12 warn of bounds it never reaches).
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && offsets[j] < offsets[j - 1]; --j) std::swap(offsets[j], offsets[j - 1]);

    const FillVertex centre = At(size, {0, 0});
    // With the corners among the offsets, each neighbouring pair lies on one side of the
    // rectangle, so a flat triangle covers its wedge exactly. A quarter of a square from the
    // bottom gives offsets 0, pi/4, pi/2 and two triangles.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vec2 a = BorderPoint(half, start + direction * offsets[i]);
        const Vec2 b = BorderPoint(half, start + direction * offsets[i + 1]);
        out.insert(out.end(), {centre, At(size, a), At(size, b)});
    }
}

// The edges of a slice along one axis: the border's two widths, shrunk together to fit the length.
std::array<float, 2> FittedEdges(float low, float high, float length) {
    low = std::max(low, 0.f);
    high = std::max(high, 0.f);
    // Borders of 30 and 10 in a length of 20 are scaled by 0.5 to 15 and 5, which leaves no middle
    // part.
    if (low + high > length && low + high > 0) {
        const float k = length / (low + high);
        return {low * k, high * k};
    }
    return {low, high};
}

}  // namespace

void SliceQuads(std::vector<FillVertex>& out, Vec2 size, const engine::SpriteBorder& border, Vec2 naturalSize) {
    out.clear();
    if (size.x <= 0 || size.y <= 0 || naturalSize.x <= 0 || naturalSize.y <= 0) return;
    const auto [left, right] = FittedEdges(border.left, border.right, size.x);
    const auto [bottom, top] = FittedEdges(border.bottom, border.top, size.y);
    // Positions (y up) and texture coordinates (v down) of the cuts, left to right and bottom to top.
    const std::array<float, 4> xs{-size.x / 2, -size.x / 2 + left, size.x / 2 - right, size.x / 2};
    // Taken from the unshrunk border, so a corner squeezed on screen still shows its whole piece
    // of the texture. A left border of 20 in a sprite 100 wide cuts at 0.2.
    const std::array<float, 4> us{0, std::min(border.left / naturalSize.x, 1.f),
                                  std::max(1 - border.right / naturalSize.x, 0.f), 1};
    const std::array<float, 4> ys{-size.y / 2, -size.y / 2 + bottom, size.y / 2 - top, size.y / 2};
    const std::array<float, 4> vs{1, std::max(1 - border.bottom / naturalSize.y, 0.f),
                                  std::min(border.top / naturalSize.y, 1.f), 0};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Drops the parts whose border is zero, and the middle when the borders fill the
            // length.
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            const FillVertex a{{xs[column], ys[row]}, {us[column], vs[row]}};
            const FillVertex b{{xs[column + 1], ys[row]}, {us[column + 1], vs[row]}};
            const FillVertex c{{xs[column + 1], ys[row + 1]}, {us[column + 1], vs[row + 1]}};
            const FillVertex d{{xs[column], ys[row + 1]}, {us[column], vs[row + 1]}};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
}

void FillTriangles(std::vector<FillVertex>& out, Vec2 size, FillMethod method, float amount, int origin, bool clockwise) {
    out.clear();
    if (size.x <= 0 || size.y <= 0) return;
    // An image without a fill method ignores its amount and is drawn whole.
    if (method == FillMethod::None) amount = 1;
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    const Rect whole{-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
    if (amount >= 1) {
        AddQuad(out, size, whole);
        return;
    }
    // Starts whole and moves one edge. At width 200 and amount 0.25, origin 1 keeps x from 50 to
    // 100, and any other origin keeps -100 to -50.
    Rect part = whole;
    switch (method) {
        // Not reached: an amount of 1 has already returned the whole quad.
        case FillMethod::None: break;
        case FillMethod::Horizontal:
            if (origin == 1)
                part.left = whole.right - size.x * amount;
            else
                part.right = whole.left + size.x * amount;
            AddQuad(out, size, part);
            break;
        case FillMethod::Vertical:
            if (origin == 1)
                part.bottom = whole.top - size.y * amount;
            else
                part.top = whole.bottom + size.y * amount;
            AddQuad(out, size, part);
            break;
        case FillMethod::Radial360: AddRadial(out, size, amount, origin, clockwise); break;
    }
}

}  // namespace app::desktop
