#include "app/desktop/TextFit.h"

#include <algorithm>

namespace app::desktop {
namespace {

// Rounding of the box to whole pixels.
constexpr int kSlack = 1;

bool Fits(const TextureView& view, int boxWidth, int boxHeight) {
    return (boxWidth <= 0 || view.width <= boxWidth + kSlack) && (boxHeight <= 0 || view.height <= boxHeight + kSlack);
}

}  // namespace

FittedText FitText(TextCache& texts, TextKey key, int boxWidth, int boxHeight, SDL_Color tint) {
    key.wrapWidth = std::max(0, boxWidth);
    const int smallest = std::max(1, key.pixelSize / 2);
    FittedText fitted{key, texts.Get(key, tint), false};
    // Each smaller size is a cached texture after the first frame, so the search costs lookups.
    while (fitted.view.texture && !Fits(fitted.view, boxWidth, boxHeight) && fitted.key.pixelSize > smallest) {
        fitted.key.pixelSize = std::max(smallest, fitted.key.pixelSize * 9 / 10);
        fitted.view = texts.Get(fitted.key, tint);
    }
    fitted.fits = !fitted.view.texture || Fits(fitted.view, boxWidth, boxHeight);
    return fitted;
}

}  // namespace app::desktop
