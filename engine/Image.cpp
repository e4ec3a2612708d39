/*
 * Keeps fill amounts set through the setter within 0..1 and copies sprite sizes.
 */
#include "engine/Image.h"

#include "engine/Sprite.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
    if (sprite) transform().size = sprite->size;
}

}  // namespace engine
