#pragma once
// Best fit of a label (as user-interface kits do): the label's own font size, or the largest
// smaller one, down to half of it, at which its text, wrapped at the box's width, fits the box.
// A text that does not fit even then is drawn at half size and overflows: the layout must give
// it a bigger box (the text-fit tests find such labels).

#include "app/desktop/TextCache.h"

namespace app::desktop {

struct FittedText {
    TextKey key;       // pixelSize is the size chosen
    TextureView view;  // the rendered block
    bool fits = false;
};

// boxWidth and boxHeight in window pixels; 0 means no limit that way (no wrapping for width).
FittedText FitText(TextCache& texts, TextKey key, int boxWidth, int boxHeight, SDL_Color tint = {255, 255, 255, 255});

}  // namespace app::desktop
