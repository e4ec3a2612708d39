#include "app/desktop/RectangleCopy.h"

#include <cmath>
#include <numbers>

namespace app::desktop {
namespace {

// Pixels a corner may be off the rectangle and still be drawn as one.
constexpr float kSlack = 0.01f;

bool Same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool CopyRectangle(SDL_Renderer& renderer, SDL_Texture* texture, bool opaque, const SDL_Vertex (&corners)[4],
                   bool software, ScaledCopies* copies) {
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

    if (!texture) {
        if (!upright) return false;
        SDL_SetRenderDrawBlendMode(&renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(&renderer, &target);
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
    const SDL_BlendMode blend = opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blend);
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
        if (copy) {
            SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(copy, tint.a);
            SDL_SetTextureBlendMode(copy, blend);
            SDL_RenderCopy(&renderer, copy, nullptr, &pixels);
        } else if (exact) {
            SDL_RenderCopy(&renderer, texture, &source, &pixels);
        } else if (software) {
            // Scaled by the renderer until a copy exists (the first frame at this size): at the
            // rounded edges too, as the software renderer truncates a fractional place and size
            // each on its own, which left a pixel's gap between the parts of a sliced picture.
            SDL_RenderCopy(&renderer, texture, &source, &pixels);
        } else {
            SDL_RenderCopyF(&renderer, texture, &source, &target);
        }
        return true;
    }

    // Turned by the angle of the bottom side (clockwise in the window, y down); mirrored when
    // the top side is not where that turn puts it.
    const double angle = std::atan2(double(across.y), double(across.x)) * 180 / std::numbers::pi;
    const bool mirrored = across.x * up.y - across.y * up.x > 0;
    const SDL_RendererFlip flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (!software) {
        SDL_RenderCopyExF(&renderer, texture, &source, &target, angle, nullptr, flip);
        return true;
    }
    // The software renderer turns a smoothed picture several times slower than a sharp one,
    // and a turning picture is a moving one, where the difference does not show.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    SDL_RenderFlush(&renderer);  // copies queued before are drawn in their own mode
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(&renderer, texture, &source, &target, angle, nullptr, flip);
    SDL_RenderFlush(&renderer);
    SDL_SetTextureScaleMode(texture, mode);
    return true;
}

}  // namespace app::desktop
