#pragma once
// The picture of a sprite that has no picture file: its name (a letter, a number or a word)
// written in white on a rounded card whose colour comes from a hash of the name, so the same
// sprite always looks the same and neighbours differ.

#include "app/desktop/Fonts.h"
#include "app/desktop/SdlHandles.h"

#include <set>
#include <string>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace app::desktop {

SDL_Color PlaceholderColor(std::string_view name);

// A card of width x height pixels; null (logged) when SDL cannot make the surface.
SurfacePtr MakePlaceholder(std::string_view name, int width, int height, Fonts& fonts);

// Tells the log, once per sprite, that the window draws it as its placeholder (a picture the
// content lacks): "Placeholder drawn for NAME (atlas ATLAS)".
class PlaceholderNotices {
public:
    void Drawn(const engine::Sprite& sprite);

private:
    std::set<std::string, std::less<>> told_;
};

}  // namespace app::desktop
