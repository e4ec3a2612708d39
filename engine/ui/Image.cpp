/*
 * Bounds the fill and sizes the rectangle from the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {

// 1.5 becomes 1; assigning fillAmount directly skips this clamp.
void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
    if (sprite) transform().size = sprite->size;
}

}  // namespace engine
