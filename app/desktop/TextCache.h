#pragma once
// Rendered text labels as textures, white so that drawing tints them with the label's colour
// (a colour fade makes no new texture). Keyed by text, face, pixel size, wrap width and line
// alignment; a texture unused for a second or so is freed, so changing texts (a timer, a score)
// do not pile up. With tinted copies on (the software renderer, whose tinting blitter is slow)
// a label drawn in the same colour two frames running gets a copy in that colour, drawn as it is.
// The map's nodes of freed entries are kept for new ones (SpareNodes), so a label whose text
// changes every frame (a timer) costs no allocation of ours once the cache is warm.

#include "app/desktop/Fonts.h"
#include "app/desktop/SpareNodes.h"
#include "app/desktop/SpriteTextures.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace app::desktop {

enum class LineAlign { Left, Center, Right };

// A label as it is drawn; the text is the label's own, not a copy, so looking one up allocates
// nothing.
struct TextKey {
    std::string_view text;
    Face face = Face::Regular;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0 breaks lines only at newlines
    LineAlign align = LineAlign::Center;
};

class TextCache {
public:
    TextCache(SDL_Renderer& renderer, Fonts& fonts, bool tintedCopies = false)
        : renderer_(renderer), fonts_(fonts), tintedCopies_(tintedCopies) {}

    // A view without texture when there is nothing to draw (empty text, no font).
    TextureView Get(const TextKey& key, SDL_Color tint = {255, 255, 255, 255});
    // Once per drawn frame: frees what has not been used for a while.
    void EndFrame();
    // Frees every label's texture.
    void Release();
    std::size_t size() const { return entries_.size(); }

private:
    // The cache's own copy of a key.
    struct StoredKey {
        std::string text;
        Face face;
        int pixelSize;
        int wrapWidth;
        LineAlign align;
    };
    struct KeyOrder {
        using is_transparent = void;
        static auto Tie(const TextKey& k) { return std::tuple(k.text, k.face, k.pixelSize, k.wrapWidth, k.align); }
        static auto Tie(const StoredKey& k) {
            return std::tuple(std::string_view(k.text), k.face, k.pixelSize, k.wrapWidth, k.align);
        }
        bool operator()(const auto& a, const auto& b) const { return Tie(a) < Tie(b); }
    };
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        TexturePtr tinted;  // the copy in tintedWith (null if it could not be made)
        std::optional<SDL_Color> tintedWith;
        SDL_Color lastTint{};
    };

    using Entries = std::map<StoredKey, Entry, KeyOrder>;

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    Entries entries_;
    SpareNodes<Entries> spare_{256};
    bool tintedCopies_;
    std::uint64_t frame_ = 0;
};

}  // namespace app::desktop
