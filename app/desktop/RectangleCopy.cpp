#include "app/desktop/RectangleCopy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::desktop {
namespace {

// Pixels a corner may be off the rectangle and still be drawn as one.
constexpr float kSlack = 0.01f;

bool Same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The smallest whole-pixel rectangle holding the area, grown by pad pixels on each side.
SDL_Rect OuterPixels(const SDL_FRect& area, int pad) {
    const int left = int(std::floor(area.x)) - pad, top = int(std::floor(area.y)) - pad;
    return {left, top, int(std::ceil(area.x + area.w)) + pad - left, int(std::ceil(area.y + area.h)) + pad - top};
}

// Whole pixels surely inside the area, whichever way the renderer rounds its edges.
SDL_Rect InnerPixels(const SDL_FRect& area) {
    const int left = int(std::ceil(area.x)) + 1, top = int(std::ceil(area.y)) + 1;
    const int right = int(std::floor(area.x + area.w)) - 1, bottom = int(std::floor(area.y + area.h)) - 1;
    return right > left && bottom > top ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

SDL_FRect Corners(const SDL_Vertex (&corners)[4]) {
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const auto& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    return {left, top, right - left, bottom - top};
}

// The copy split by the picture's row bands: clear rows left out, opaque ones copied without
// blending (covering what lies under them), mixed ones blended. copy draws the picture's part
// source row for row (exact) or a scaled copy of it; a scaled row is taken as clear or opaque
// only when every picture row its smoothing reads is.
void AddBands(const Primitive& copy, const RowBands& rows, const SDL_Rect& source, bool exact, DrawList& list) {
    const int height = copy.pixels.h;
    const double scale = double(height) / double(source.h);
    const int margin = exact ? 0 : 1;
    int done = 0;  // rows of the copy drawn so far
    const auto add = [&](int first, int end, RowBands::Kind kind) {
        if (end <= first || kind == RowBands::Kind::Clear) return;
        Primitive part = copy;
        part.source.y = copy.source.y + first;  // a copy row for each window row
        part.source.h = end - first;
        part.pixels = {copy.pixels.x, copy.pixels.y + first, copy.pixels.w, end - first};
        part.bounds = part.pixels;
        if (kind == RowBands::Kind::Opaque) {
            part.blend = SDL_BLENDMODE_NONE;
            part.cover = part.pixels;
        }
        list.Add(part);
    };
    for (int i = 0; i < rows.count; ++i) {
        const RowBands::Band& band = rows.bands[std::size_t(i)];
        if (band.kind == RowBands::Kind::Mixed) continue;
        const int first = std::max(done, int(std::ceil(double(band.first + margin - source.y) * scale)));
        const int end = std::min(height, int(std::floor(double(band.end - margin - source.y) * scale)));
        if (end <= first) continue;
        add(done, first, RowBands::Kind::Mixed);
        add(first, end, band.kind);
        done = end;
    }
    add(done, height, RowBands::Kind::Mixed);
}

}  // namespace

bool PlanRectangle(SDL_Texture* texture, bool opaque, const RowBands* rows, const SDL_Vertex (&corners)[4],
                   ScaledCopies* copies, DrawList& list) {
    Primitive out;
    const SDL_Vertex &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[3];
    const SDL_Color tint = a.color;
    if (!Same(tint, b.color) || !Same(tint, c.color) || !Same(tint, d.color)) return false;
    // Across (bottom-left to bottom-right) and up (bottom-left to top-left); the fourth corner
    // closes the parallelogram and the two sides are square to each other.
    const SDL_FPoint across{b.position.x - a.position.x, b.position.y - a.position.y};
    const SDL_FPoint up{d.position.x - a.position.x, d.position.y - a.position.y};
    if (std::abs(a.position.x + across.x + up.x - c.position.x) > kSlack ||
        std::abs(a.position.y + across.y + up.y - c.position.y) > kSlack)
        return false;
    const float width = std::hypot(across.x, across.y), height = std::hypot(up.x, up.y);
    if (width <= 0 || height <= 0) return true;  // nothing to see
    if (std::abs(across.x * up.x + across.y * up.y) > kSlack * (width + height)) return false;
    // The picture's sub-rectangle must lie square along the same sides.
    if (a.tex_coord.y != b.tex_coord.y || a.tex_coord.x != d.tex_coord.x || c.tex_coord.x != b.tex_coord.x ||
        c.tex_coord.y != d.tex_coord.y)
        return false;

    const SDL_FPoint centre{(a.position.x + c.position.x) / 2, (a.position.y + c.position.y) / 2};
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    const bool upright = std::abs(across.y) <= kSlack && std::abs(up.x) <= kSlack && across.x > 0 && up.y < 0;
    out.tint = tint;
    out.target = target;

    if (!texture) {
        if (!upright) return false;
        out.kind = Primitive::Kind::Fill;
        out.blend = tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        out.bounds = OuterPixels(target, 1);
        if (tint.a == 255) out.cover = InnerPixels(target);
        list.Add(out);
        return true;
    }

    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float u0 = a.tex_coord.x, u1 = b.tex_coord.x, v0 = d.tex_coord.y, v1 = a.tex_coord.y;
    if (u1 <= u0 || v1 <= v0) return false;
    const SDL_Rect source{int(std::lround(u0 * float(textureWidth))), int(std::lround(v0 * float(textureHeight))),
                          int(std::lround((u1 - u0) * float(textureWidth))),
                          int(std::lround((v1 - v0) * float(textureHeight)))};
    if (source.w <= 0 || source.h <= 0) return true;
    out.texture = texture;
    out.source = source;
    out.blend = opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (upright) {
        // Whole pixels: the software renderer truncates a fractional size, and a picture one
        // pixel off its size is scaled, several times slower than copied. The edges are rounded,
        // not the size, so rectangles that meet (the parts of a sliced image) leave no gap.
        const int left = int(std::lround(target.x)), top = int(std::lround(target.y));
        const SDL_Rect pixels{left, top, int(std::lround(target.x + target.w)) - left,
                              int(std::lround(target.y + target.h)) - top};
        const bool exact =
            std::abs(target.w - float(source.w)) < kSlack && std::abs(target.h - float(source.h)) < kSlack;
        SDL_Texture* copy = copies && !exact ? copies->Get(texture, source, pixels.w, pixels.h) : nullptr;
        if (copy || exact) {
            out.kind = Primitive::Kind::Copy;
            out.pixels = pixels;
            out.bounds = pixels;
            if (copy) {
                out.texture = copy;
                out.source = {0, 0, pixels.w, pixels.h};
            }
            if (out.blend == SDL_BLENDMODE_NONE) out.cover = pixels;
            if (out.blend == SDL_BLENDMODE_BLEND && tint.a == 255 && rows && rows->count > 0)
                AddBands(out, *rows, source, !copy, list);
            else
                list.Add(out);
        } else {
            out.kind = Primitive::Kind::CopyF;
            out.pixels = pixels;  // where the software renderer draws it (see DrawPrimitive)
            out.bounds = OuterPixels(target, 1);
            list.Add(out);
        }
        return true;
    }

    // Turned by the angle of the bottom side (clockwise in the window, y down); mirrored when
    // the top side is not where that turn puts it.
    out.kind = Primitive::Kind::Turned;
    out.angle = std::atan2(double(across.y), double(across.x)) * 180 / std::numbers::pi;
    out.flip = across.x * up.y - across.y * up.x > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    out.bounds = OuterPixels(Corners(corners), 2);
    list.Add(out);
    return true;
}

}  // namespace app::desktop
