#pragma once
// Rendered text labels as textures, white so that drawing tints them with the label's colour
// (a colour fade makes no new texture). Keyed by text, face, pixel size, wrap width and line
// alignment; a texture unused for a second or so is freed, so changing texts (a timer, a score)
// do not pile up.

#include "app/desktop/Fonts.h"
#include "app/desktop/SpriteTextures.h"

#include <cstdint>
#include <map>
#include <string>

namespace app::desktop {

enum class LineAlign { Left, Center, Right };

struct TextKey {
    std::string text;
    Face face = Face::Regular;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0 breaks lines only at newlines
    LineAlign align = LineAlign::Center;
    friend auto operator<=>(const TextKey&, const TextKey&) = default;
};

class TextCache {
public:
    TextCache(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // A view without texture when there is nothing to draw (empty text, no font).
    TextureView Get(const TextKey& key);
    // Once per drawn frame: frees what has not been used for a while.
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    std::map<TextKey, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace app::desktop
