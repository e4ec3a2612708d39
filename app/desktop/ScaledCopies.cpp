/*
 * Keeps pictures already scaled to their drawn size, keyed by texture, source part and size. Get
 * notes the frame of each request and renders the copy on the second frame running, while EndFrame
 * advances the frame count that this test and the clearing out of old entries both rely on.
 * EndFrame must therefore run once per drawn frame.
 */
#include "app/desktop/ScaledCopies.h"

namespace app::desktop {
namespace {

constexpr std::uint64_t kKeepFrames = 60;

}  // namespace

TexturePtr MakeCopy(SDL_Renderer& renderer, SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                    SDL_Color tint) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    TexturePtr copy{SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_TARGET, width, height)};
    if (!copy) return nullptr;
    // The picture's own pixels, alpha included: no blending into the empty copy.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);

    bool made = SDL_SetRenderTarget(&renderer, copy.get()) == 0;
    if (made) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        made = SDL_RenderCopy(&renderer, texture, &source, nullptr) == 0;
        SDL_SetRenderTarget(&renderer, target);  // draws the copy before the texture is restored
    }
    // The texture is shared with other drawing, so its state is put back whether or not the copy
    // succeeded.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    if (!made) return nullptr;
    // The copy is drawn in the texture's place, so it blends and scales the same way.
    SDL_SetTextureBlendMode(copy.get(), blend);
    SDL_SetTextureScaleMode(copy.get(), mode);
    return copy;
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const Key key{texture, source.x, source.y, source.w, source.h, width, height};
    auto it = entries_.find(key);
    const bool added = it == entries_.end();
    if (added) it = spare_.Insert(entries_, [&](Key& stored) { stored = key; }, Entry{});
    Entry& entry = it->second;
    // First asked for in frame 5, a size gets its copy in frame 6; a second request within frame
    // 5, or one after a gap, does not count.
    const bool drawnLastFrame = !added && entry.lastUsed + 1 == frame_;
    if (!entry.tried && drawnLastFrame) {
        // White leaves the colours alone: the key holds no tint, so one copy serves them all.
        entry.copy = MakeCopy(renderer_, texture, source, width, height, {255, 255, 255, 255});
        entry.tried = true;
    }
    entry.lastUsed = frame_;
    return entry.copy.get();
}

void ScaledCopies::EndFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    // At frame 120 an entry last used in frame 59 goes and one from frame 60 stays until a later
    // sweep.
    spare_.Evict(entries_, [this](const Entry& entry) { return entry.lastUsed + kKeepFrames < frame_; });
}

void ScaledCopies::Forget(const SDL_Texture* texture) {
    // A texture may have many entries, one for each part and size, so all keys are checked.
    std::erase_if(entries_, [texture](const auto& entry) { return std::get<0>(entry.first) == texture; });
}

}  // namespace app::desktop
