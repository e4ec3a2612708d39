#include "app/desktop/Placeholder.h"

#include "engine/io/Log.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace app::desktop {
namespace {

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

SDL_Color FromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = hue / 60.f;
    const float x = c * (1 - std::abs(std::fmod(h, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    switch (int(h) % 6) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const float m = value - c;
    auto byte = [m](float v) { return Uint8(std::lround((v + m) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

// A wide strip is scenery (sky, hills, track) or a long vehicle: tiles of it stand side by side.
bool IsStrip(const SDL_Surface& card) { return card.w >= 2 * card.h; }

// Fills the surface with the card: opaque inside, soft (one pixel) edges at the round corners;
// a strip's corners are square, so neighbouring tiles show no notch between them.
void DrawCard(SDL_Surface& surface, SDL_Color colour) {
    const int w = surface.w, h = surface.h;
    const float radius = IsStrip(surface) ? 1.0f : std::min(w, h) * 0.14f;
    auto* pixels = static_cast<std::uint32_t*>(surface.pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float cx = std::clamp(px, radius, w - radius), cy = std::clamp(py, radius, h - radius);
            const float distance = std::hypot(px - cx, py - cy);
            const float coverage = std::clamp(radius - distance + 0.5f, 0.f, 1.f);
            pixels[y * (surface.pitch / 4) + x] =
                SDL_MapRGBA(surface.format, colour.r, colour.g, colour.b, Uint8(std::lround(coverage * 255)));
        }
    }
}

// "MusicOn" and "B_ball" read as "Music On" and "B ball".
std::string Readable(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool lowerBefore = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (std::isupper(static_cast<unsigned char>(c)) && lowerBefore) text += ' ';
        text += c == '_' ? ' ' : c;
    }
    return text;
}

// The name fills the middle of an item's card (a letter, a word, a button), but stands small
// and faint in the bottom left corner of a wide strip (scenery, the track, a wagon): it does
// not compete with the items drawn over it, and stacked scenery hides it under the next layer.
void DrawName(SDL_Surface& card, std::string_view name, Fonts& fonts) {
    if (name.empty()) return;
    const std::string text = Readable(name);
    const Face face = Fonts::FaceFor(text, true);
    const bool strip = IsStrip(card);
    int size = std::max(4, int(strip ? std::min(card.h * 0.3f, card.w * 0.025f) : card.h * 0.6f));
    const float room = card.w * (strip ? 0.4f : 0.86f);
    TTF_Font* font = fonts.Get(face, size);
    if (!font) return;
    int tw = 0, th = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &tw, &th) == 0 && tw > room) {
        size = std::max(4, int(size * room / float(tw)));
        font = fonts.Get(face, size);
    }
    if (!font) return;
    SurfacePtr rendered{TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})};
    if (!rendered) return;
    SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
    if (strip) SDL_SetSurfaceAlphaMod(rendered.get(), 90);
    const int margin = int(card.h * 0.08f);
    SDL_Rect place = strip ? SDL_Rect{margin + int(card.h * 0.1f), card.h - margin - rendered->h, rendered->w, rendered->h}
                           : SDL_Rect{(card.w - rendered->w) / 2, (card.h - rendered->h) / 2, rendered->w, rendered->h};
    SDL_BlitSurface(rendered.get(), nullptr, &card, &place);
}

}  // namespace

SDL_Color PlaceholderColor(std::string_view name) {
    const std::uint32_t hash = Fnv1a(name);
    return FromHsv(float(hash % 360), 0.55f + float((hash >> 9) % 20) / 100.f, 0.78f);
}

SurfacePtr MakePlaceholder(std::string_view name, int width, int height, Fonts& fonts) {
    SurfacePtr card{SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                   SDL_PIXELFORMAT_ARGB8888)};
    if (!card) {
        engine::LogError("Could not make the placeholder of {}: {}", name, SDL_GetError());
        return nullptr;
    }
    DrawCard(*card, PlaceholderColor(name));
    DrawName(*card, name, fonts);
    return card;
}

void PlaceholderNotices::Drawn(const engine::Sprite& sprite) {
    const std::string key = sprite.atlas + "/" + sprite.name;
    if (!told_.insert(key).second) return;
    if (sprite.atlas.empty()) engine::LogWarning("Placeholder drawn for {}", sprite.name);
    else engine::LogWarning("Placeholder drawn for {} (atlas {})", sprite.name, sprite.atlas);
}

}  // namespace app::desktop
