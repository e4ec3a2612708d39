/*
 * Turns sprites into SDL textures and caches them in three maps: pictures by path, placeholders by
 * text and size, and pixels in memory by address. Get picks the source, falls back to a
 * placeholder, and stamps the entry with the current frame; new surfaces go through Upload.
 * EndFrame advances the frame count and now and then frees what has gone unused, while Release
 * frees regardless of age. Wherever a texture is dropped, ScaledCopies is told first, since it
 * knows textures by address.
 */
#include "app/desktop/SpriteTextures.h"

#include "app/desktop/Placeholder.h"
#include "engine/io/Log.h"
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace app::desktop {
namespace {

// Placeholders are drawn at this many pixels along their longer side and scaled like pictures.
constexpr float kPlaceholderPixels = 256;
// A texture not drawn for this many drawn frames is freed.
constexpr std::uint64_t kKeepFrames = 60;

// Whether no pixel of the surface lets anything behind it show.
bool IsOpaque(SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    // A colour key makes some pixels clear whatever their alpha says. Wherever the answer is in
    // doubt this function returns false, which costs a blend but loses no transparency.
    if (SDL_HasColorKey(&surface)) return false;
    const SDL_Palette* palette = format.BitsPerPixel == 8 ? format.palette : nullptr;
    if (!palette && !SDL_ISPIXELFORMAT_ALPHA(format.format)) return true;
    if (!palette && (format.BytesPerPixel != 4 || format.Amask == 0)) return false;  // not worth a slow look
    if (SDL_LockSurface(&surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w && opaque; ++x) {
            if (palette) {
                // An index beyond the palette has no colour to read, so it counts as not opaque.
                opaque = row[x] < palette->ncolors && palette->colors[row[x]].a == 255;
            } else {
                Uint32 pixel = 0;
                SDL_memcpy(&pixel, row + 4 * x, 4);
                // With an alpha mask of 0xff000000, the pixel 0xfe102030 fails, and one such pixel
                // ends both loops.
                opaque = (pixel & format.Amask) == format.Amask;
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

// A texture whose pixels can be read while drawing (SDL_LockTexture), in the window's order.
SDL_Texture* ReadableTexture(SDL_Renderer& renderer, SDL_Surface& surface) {
    SurfacePtr converted{SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0)};
    if (!converted) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h);
    // A texture that could not be filled is destroyed, and the null result sends Upload to its
    // ordinary texture instead.
    if (texture && SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

}  // namespace

SpriteTextures::Entry SpriteTextures::Upload(SDL_Surface& surface) {
    Entry entry;
    entry.opaque = IsOpaque(surface);
    if (software_ && !entry.opaque) entry.texture.reset(ReadableTexture(renderer_, surface));
    if (!entry.texture) entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, &surface));
    if (!entry.texture) {
        engine::LogError("Could not make a texture: {}", SDL_GetError());
        // The entry has no texture and zero size; callers store it all the same, so the upload is
        // not repeated on each draw.
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.width = surface.w;
    entry.height = surface.h;
    if (!entry.opaque) entry.rows = FindRowBands(surface);
    return entry;
}

TextureView SpriteTextures::InMemory(const std::shared_ptr<const engine::Pixels>& pixels) {
    auto it = inMemory_.find(pixels.get());
    // An expired entry at this address belonged to other pixels that are gone, so its texture must
    // not be used for the new ones.
    if (it == inMemory_.end() || it->second.pixels.expired()) {
        std::erase_if(inMemory_, [this](const auto& held) {
            if (!held.second.pixels.expired()) return false;
            copies_.Forget(held.second.entry.texture.get());  // its address may be another's soon
            return true;
        });
        // The entry refers to the pixels weakly, so the cache does not keep a dropped picture
        // alive.
        Held held{pixels, {}};
        // SDL reads the caller's bytes in place without copying them, so the surface must not
        // outlive pixels. Rows are packed: 100 pixels wide is a pitch of 400 bytes.
        SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels->rgba.data()),
                                                              pixels->width, pixels->height, 32, pixels->width * 4,
                                                              SDL_PIXELFORMAT_RGBA32)};
        if (surface) held.entry = Upload(*surface);
        it = inMemory_.insert_or_assign(pixels.get(), std::move(held)).first;
    }
    it->second.entry.lastUsed = frame_;
    // The view points at the entry's row bands inside the map. Adding other entries does not move
    // them, but the view must not be used once its entry is freed or replaced.
    return it->second.entry.view();
}

TextureView SpriteTextures::Get(const engine::Sprite& sprite, engine::Vec2 shape) {
    if (sprite.pixels)
        if (const auto view = InMemory(sprite.pixels); view.texture) return view;
    // A sprite whose pixels gave no texture gets a placeholder, even if it also names a picture
    // file.
    if (sprite.picture.empty() || sprite.pixels) return Placeholder(sprite, shape);
    auto it = pictures_.find(sprite.picture);
    if (it == pictures_.end()) {
        Entry entry;
        if (SurfacePtr surface{IMG_Load(sprite.picture.c_str())})
            entry = Upload(*surface);
        else
            engine::LogError("Could not read the picture {}: {}; drawing its placeholder", sprite.picture.string(),
                             IMG_GetError());
        it = pictures_.emplace(sprite.picture, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? it->second.view() : Placeholder(sprite, shape);
}

TextureView SpriteTextures::Placeholder(const engine::Sprite& sprite, engine::Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) shape = sprite.size;
    // At least 1, so an empty size cannot divide by zero. A shape of 200 by 50 becomes 256 by 64,
    // and so does 100 by 25, so both share one texture; 1000 by 10 would be 256 by 3 and is raised
    // to 8.
    const float longer = std::max({shape.x, shape.y, 1.f});
    const int width = std::max(8, int(std::lround(shape.x / longer * kPlaceholderPixels)));
    const int height = std::max(8, int(std::lround(shape.y / longer * kPlaceholderPixels)));
    // The key only borrows the sprite's strings; they are copied into a PlaceholderKey when an
    // entry is added.
    const PlaceholderOrder::View key{sprite.name, sprite.caption, width, height};
    auto it = placeholders_.find(key);
    if (it == placeholders_.end()) {
        placeholderNotices_.Drawn(sprite);
        Entry entry;
        if (auto surface = MakePlaceholder(sprite.caption.empty() ? sprite.name : sprite.caption, width, height, fonts_))
            entry = Upload(*surface);
        it = placeholders_.emplace(PlaceholderKey{sprite.name, sprite.caption, width, height}, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.view();
}

template <typename Gone>
void SpriteTextures::Free(Gone gone) {
    const auto freed = [&](const Entry& entry) {
        // Entries without a texture are kept, so Release does not cause an unreadable picture to
        // be read again.
        if (!entry.texture || !gone(entry)) return false;
        copies_.Forget(entry.texture.get());
        return true;
    };
    std::erase_if(pictures_, [&](const auto& picture) { return freed(picture.second); });
    std::erase_if(placeholders_, [&](const auto& placeholder) { return freed(placeholder.second); });
    std::erase_if(inMemory_, [&](const auto& held) {
        // Entries whose pixels are gone are erased whatever gone says, since nothing can ask for
        // them again.
        if (!held.second.pixels.expired()) return freed(held.second.entry);
        copies_.Forget(held.second.entry.texture.get());  // its address may be another's soon
        return true;
    });
}

void SpriteTextures::EndFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    // The sweep runs every 60 frames. At frame 120 a texture last drawn in frame 59 goes (119 <
    // 120), but one from frame 60 stays until 180, so unused textures last 61 to 120 frames.
    Free([this](const Entry& entry) { return entry.lastUsed + kKeepFrames < frame_; });
}

void SpriteTextures::Release() {
    Free([](const Entry&) { return true; });
}

std::size_t SpriteTextures::size() const {
    // Entries without a texture are not counted. The lambdas below spell out a reference return
    // type because a deduced one would copy the Entry.
    const auto held = [](const auto& entries, auto entryOf) {
        return std::size_t(std::count_if(entries.begin(), entries.end(),
                                          [&](const auto& item) { return entryOf(item).texture != nullptr; }));
    };
    return held(pictures_, [](const auto& item) -> const Entry& { return item.second; }) +
           held(placeholders_, [](const auto& item) -> const Entry& { return item.second; }) +
           held(inMemory_, [](const auto& item) -> const Entry& { return item.second.entry; });
}

}  // namespace app::desktop
