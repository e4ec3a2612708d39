/*
 * Draws each distinct label once in white and hands the texture out again until it falls out of
 * use. Get looks the key up, renders on a miss, stamps the entry with the current frame and, when
 * tinted copies are on, picks between the white texture and a coloured copy. EndFrame advances the
 * frame counter that both the ageing and the two-frames-running test count by, so it must run once
 * per drawn frame.
 */
#include "app/desktop/TextCache.h"

#include "app/desktop/ScaledCopies.h"
#include "app/desktop/TextRuns.h"
#include "engine/io/Log.h"

namespace app::desktop {
namespace {

// Both the age limit and the gap between sweeps. A label last used in frame 59 goes at the sweep
// of frame 120 (59 + 60 < 120), one used in frame 60 stays until 180.
constexpr std::uint64_t kKeepFrames = 60;

int WrapAlign(LineAlign align) {
    switch (align) {
        case LineAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Alpha is left out, so a label that fades only in alpha keeps its copy; the caller applies the
// alpha when drawing.
bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

TextureView TextCache::Get(const TextKey& key, SDL_Color tint) {
    if (key.text.empty() || key.pixelSize <= 0) return {};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // A failed entry is stored too, without a texture, so a label asked for every frame is
        // neither rendered nor logged again each time.
        Entry entry;
        if (TTF_Font* font = fonts_.Get(key.face, key.pixelSize)) {
            SurfacePtr surface;
            if (key.face == Face::Japanese || key.face == Face::JapaneseBold) {
                surface = RenderTextRuns(fonts_, key);
            } else {
                // The alignment is a setting of the shared font, so it is set before each
                // rendering.
                TTF_SetFontWrappedAlign(font, WrapAlign(key.align));
                const std::string text(key.text);
                surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                             Uint32(std::max(0, key.wrapWidth))));
            }
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
                entry.width = surface->w;
                entry.height = surface->h;
            }
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            } else {
                engine::LogWarning("Could not draw the text \"{}\": {}", key.text, TTF_GetError());
            }
        }
        it = spare_.Insert(
            entries_,
            [&](StoredKey& stored) {
                stored.text.assign(key.text);  // a kept node's string keeps its buffer
                stored.face = key.face;
                stored.pixelSize = key.pixelSize;
                stored.wrapWidth = key.wrapWidth;
                stored.align = key.align;
            },
            std::move(entry));
    }
    Entry& entry = it->second;
    // Read before the stamp below overwrites it. A second Get in the same frame yields false.
    const bool drawnLastFrame = entry.lastUsed + 1 == frame_;
    entry.lastUsed = frame_;
    if (!entry.texture) return {};
    const TextureView white{entry.texture.get(), entry.width, entry.height};
    if (!tintedCopies_ || SameColour(tint, {255, 255, 255, 255})) return white;
    // Also true when the copy could not be made, which stops a retry every frame.
    const bool tried = entry.tintedWith && SameColour(*entry.tintedWith, tint);
    if (!tried && drawnLastFrame && SameColour(entry.lastTint, tint)) {
        entry.tinted = MakeCopy(renderer_, white.texture, {0, 0, white.width, white.height}, white.width, white.height,
                                tint);
        entry.tintedWith = tint;
    }
    entry.lastTint = tint;
    if (entry.tinted && SameColour(*entry.tintedWith, tint)) return {entry.tinted.get(), white.width, white.height, true};
    return white;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    spare_.Evict(entries_, [this](const Entry& entry) { return entry.lastUsed + kKeepFrames < frame_; });
}

void TextCache::Release() {
    spare_.Evict(entries_, [](const Entry&) { return true; });
}

}  // namespace app::desktop
