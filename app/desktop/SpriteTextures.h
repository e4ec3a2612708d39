#pragma once
// Textures of sprites, made on first use: the sprite's PNG file read with SDL_image, or its
// generated placeholder when it has no file or the file is unreadable (one log line per file).
// Only what the screen draws stays decoded: a texture not drawn for a second's worth of drawn
// frames is freed (the pictures of a screen left behind), Release frees them all (a window at
// rest), and a picture drawn again is read again. A sprite with pixels in memory (a download)
// keeps them; its texture is made from them again.

#include "app/desktop/Fonts.h"
#include "app/desktop/Placeholder.h"
#include "app/desktop/RowBands.h"
#include "app/desktop/ScaledCopies.h"
#include "app/desktop/SdlHandles.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {
struct Pixels;
struct Sprite;
}

namespace app::desktop {

struct TextureView {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool tinted = false;  // already in the colour asked for: draw it untinted
    bool opaque = false;  // every pixel opaque: at full alpha it is copied, not blended
    const RowBands* rows = nullptr;  // its clear, opaque and mixed rows, when known
};

class SpriteTextures {
public:
    // copies: where the software renderer keeps scaled copies of these textures, which go with
    // them. software: SDL's software renderer, whose textures of pictures that are not opaque are
    // then streaming ARGB8888 ones, whose pixels SharpCopy reads (WindowPixels.h).
    SpriteTextures(SDL_Renderer& renderer, Fonts& fonts, ScaledCopies& copies, bool software)
        : renderer_(renderer), fonts_(fonts), copies_(copies), software_(software) {}

    // A placeholder takes the shape it is drawn in (so its name is not stretched); a picture
    // is what its file holds.
    TextureView Get(const engine::Sprite& sprite, engine::Vec2 shape);
    // Once per drawn frame: frees the textures not drawn for a while, with their scaled copies.
    void EndFrame();
    // Frees every texture and the scaled copies of them.
    void Release();
    // Textures held now (a picture, a placeholder or pixels in memory each).
    std::size_t size() const;

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool opaque = false;
        RowBands rows;
        std::uint64_t lastUsed = 0;
        TextureView view() const { return {texture.get(), width, height, false, opaque, &rows}; }
    };

    // Frees the entries' textures for which gone(entry) holds; a picture's entry without a
    // texture stays, so that an unreadable file is logged once only.
    template <typename Gone>
    void Free(Gone gone);

    Entry Upload(SDL_Surface& surface);
    TextureView Placeholder(const engine::Sprite& sprite, engine::Vec2 shape);
    TextureView InMemory(const std::shared_ptr<const engine::Pixels>& pixels);

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    ScaledCopies& copies_;
    bool software_;
    PlaceholderNotices placeholderNotices_;
    std::map<std::filesystem::path, Entry> pictures_;  // an entry without texture: unreadable
    // Placeholders by name, caption and size; found without making a key, so drawing allocates nothing.
    using PlaceholderKey = std::tuple<std::string, std::string, int, int>;
    struct PlaceholderOrder {
        using is_transparent = void;
        using View = std::tuple<std::string_view, std::string_view, int, int>;
        static View Tie(const PlaceholderKey& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)}; }
        static View Tie(const View& k) { return k; }
        bool operator()(const auto& a, const auto& b) const { return Tie(a) < Tie(b); }
    };
    std::map<PlaceholderKey, Entry, PlaceholderOrder> placeholders_;
    struct Held {
        std::weak_ptr<const engine::Pixels> pixels;  // expired: the address may be another's now
        Entry entry;
    };
    std::map<const engine::Pixels*, Held> inMemory_;
    std::uint64_t frame_ = 1;
};

}  // namespace app::desktop
