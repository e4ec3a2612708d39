#pragma once
// Copies of picture textures made at the size they are drawn at, for SDL's software renderer:
// it blends a picture of the target size in one fast pass, but one to be scaled it first
// stretches into a temporary picture, every frame. A copy is made when a picture is drawn at
// the same size two frames running (a growing or shrinking picture keeps being scaled, making
// no copy per frame) and dropped when unused for a second or so.
// A texture's address is its key: whoever frees a texture that has copies calls Forget first
// (SpriteTextures does), so that a new texture at the same address never finds them.

#include "app/desktop/SdlHandles.h"
#include "app/desktop/SpareNodes.h"

#include <cstdint>
#include <map>
#include <tuple>

namespace app::desktop {

// A target texture of width x height holding the part source of the texture, its colours
// multiplied by the tint (alpha as it is); null when the renderer cannot make one.
TexturePtr MakeCopy(SDL_Renderer& renderer, SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                    SDL_Color tint);

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The part source of the texture at width x height pixels; null when there is none yet
    // (the caller scales the texture itself).
    SDL_Texture* Get(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    // Once per drawn frame: frees what has not been used for a while.
    void EndFrame();
    // Frees the copies of a texture that is about to go.
    void Forget(const SDL_Texture* texture);
    std::size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct Entry {
        TexturePtr copy;
        bool tried = false;  // made once; a copy the renderer could not make is not retried
        std::uint64_t lastUsed = 0;
    };

    using Entries = std::map<Key, Entry>;

    SDL_Renderer& renderer_;
    Entries entries_;
    SpareNodes<Entries> spare_{512};  // pulsing pictures make and drop copies all the time
    std::uint64_t frame_ = 1;
};

}  // namespace app::desktop
