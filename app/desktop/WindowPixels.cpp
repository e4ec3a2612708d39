#include "app/desktop/WindowPixels.h"

#include "app/desktop/SharpRow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace app::desktop {

SDL_Surface* WindowPixels(SDL_Renderer& renderer) {
    SDL_Window* window = SDL_RenderGetWindow(&renderer);
    if (!window || SDL_GetRenderTarget(&renderer)) return nullptr;
    SDL_RenderFlush(&renderer);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || !surface->pixels || SDL_MUSTLOCK(surface)) return nullptr;
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

bool MovePicture(SDL_Renderer& renderer, const SDL_Rect& area, SDL_Point by, std::span<const SDL_Rect> redrawn) {
    SDL_Surface* surface = WindowPixels(renderer);
    if (!surface) return false;
    const SDL_Rect all{0, 0, surface->w, surface->h};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&area, &all, &inside)) return false;
    // The part that stays inside once moved, where it goes.
    const SDL_Rect moved{inside.x + by.x, inside.y + by.y, inside.w, inside.h};
    SDL_Rect to;
    if (!SDL_IntersectRect(&inside, &moved, &to)) return true;  // all of it moves out
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    const auto at = [&](int x, int y) { return pixels + std::ptrdiff_t(y) * surface->pitch + std::ptrdiff_t(x) * 4; };
    // A row's spans between the redrawn rectangles, in the order that reads each pixel before it
    // is written over: left to right when moving left, right to left when moving right.
    std::array<std::pair<int, int>, 64> cuts;  // the redrawn spans of the row, by their left edge
    const auto moveRow = [&](int y) {
        std::size_t count = 0;
        for (const SDL_Rect& r : redrawn)
            if (y >= r.y && y < r.y + r.h && count < cuts.size()) {
                std::size_t i = count++;
                for (; i > 0 && cuts[i - 1].first > r.x; --i) cuts[i] = cuts[i - 1];
                cuts[i] = {r.x, r.x + r.w};
            }
        const auto span = [&](int left, int right) {
            left = std::max(left, to.x);
            right = std::min(right, to.x + to.w);
            if (right > left)
                std::memmove(at(left, y), at(left - by.x, y - by.y), std::size_t(right - left) * 4);
        };
        if (by.x <= 0) {
            int x = to.x;
            for (std::size_t i = 0; i < count; ++i) {
                span(x, cuts[i].first);
                x = std::max(x, cuts[i].second);
            }
            span(x, to.x + to.w);
        } else {
            int x = to.x + to.w;
            for (std::size_t i = count; i > 0; --i) {
                span(std::max(cuts[i - 1].second, to.x), x);
                x = std::min(x, cuts[i - 1].first);
            }
            span(to.x, x);
        }
    };
    // Rows in the order that reads each before it is written over.
    if (by.y > 0)
        for (int y = to.y + to.h - 1; y >= to.y; --y) moveRow(y);
    else
        for (int y = to.y; y < to.y + to.h; ++y) moveRow(y);
    return true;
}

bool SharpCopy(SDL_Renderer& renderer, const Primitive& p, const SDL_Rect& clip) {
    if (!p.texture || p.blend != SDL_BLENDMODE_BLEND) return false;
    Uint32 format = 0;
    int textureWidth = 0, textureHeight = 0;
    if (SDL_QueryTexture(p.texture, &format, nullptr, &textureWidth, &textureHeight) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    SDL_Surface* window = WindowPixels(renderer);
    if (!window) return false;
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(p.texture, nullptr, &texels, &pitch) != 0) return false;  // not a streaming one

    SDL_Rect area;
    const SDL_Rect all{0, 0, window->w, window->h};
    SDL_Rect shown;
    const SDL_Rect source = p.source;
    const bool turned = p.kind == Primitive::Kind::Turned;
    // A stretched copy fills its whole pixels, as the renderer draws it; a turned one its target.
    const SDL_FRect target = turned ? p.target : SDL_FRect{float(p.pixels.x), float(p.pixels.y), float(p.pixels.w),
                                                            float(p.pixels.h)};
    if (target.w <= 0 || target.h <= 0 || source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 ||
        source.x + source.w > textureWidth || source.y + source.h > textureHeight ||
        !SDL_IntersectRect(&p.bounds, &clip, &shown) || !SDL_IntersectRect(&shown, &all, &area)) {
        SDL_UnlockTexture(p.texture);
        return true;  // nothing of it shows
    }

    // Window -> picture: about the target's centre, turned back by the angle (clockwise in the
    // window), flipped, scaled to the source; in 16.16 fixed point along a row.
    const double radians = turned ? p.angle * std::numbers::pi / 180 : 0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double flip = turned && (p.flip & SDL_FLIP_VERTICAL) ? -1 : 1;
    const double mirror = turned && (p.flip & SDL_FLIP_HORIZONTAL) ? -1 : 1;
    const double cx = double(target.x) + double(target.w) / 2, cy = double(target.y) + double(target.h) / 2;
    const double su = double(source.w) / double(target.w), sv = double(source.h) / double(target.h);
    constexpr double kOne = 65536;
    const std::int64_t du = std::llround(c * mirror * su * kOne), dv = std::llround(-s * flip * sv * kOne);
    SharpRow row;
    row.pixels = static_cast<const std::uint32_t*>(texels) + std::ptrdiff_t(source.y) * (pitch / 4) + source.x;
    row.stride = pitch / 4;
    row.du = du;
    row.dv = dv;
    row.width = std::int64_t(source.w) << 16;
    row.height = std::int64_t(source.h) << 16;
    row.wr = SharpRow::Weight(p.tint.r);
    row.wg = SharpRow::Weight(p.tint.g);
    row.wb = SharpRow::Weight(p.tint.b);
    row.wa = SharpRow::Weight(p.tint.a);
    row.white = row.wr == 256 && row.wg == 256 && row.wb == 256;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const double dx = double(area.x) + 0.5 - cx, dy = double(y) + 0.5 - cy;
        const double lx = (dx * c + dy * s) * mirror, ly = (-dx * s + dy * c) * flip;
        const std::int64_t u = std::llround((lx * su + double(source.w) / 2) * kOne);
        const std::int64_t v = std::llround((ly * sv + double(source.h) / 2) * kOne);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(window->pixels) +
                                                     std::ptrdiff_t(y) * window->pitch) + area.x;
        row.Blend(out, area.w, u, v);
    }
    SDL_UnlockTexture(p.texture);
    return true;
}

}  // namespace app::desktop
