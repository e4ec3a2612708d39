/*
 * Gives a piece its picture and the text value that a slot compares on a drop. Each Initialize
 * first finds the image, so it does not depend on Awake having run.
 */
#include "numbers/tasks/ArrangeObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "numbers/tasks/TaskAssets.h"

#include <algorithm>

namespace numbers {

void ArrangeObject::TakeMissingReferences() {
    if (!mainImage) mainImage = GetComponent<engine::Image>();
}

void ArrangeObject::Initialize(int number, bool usingNumbers) {
    // The value is kept even when there is no image. A 12 becomes "numberpink9", and a piece size
    // of 0 becomes "object1".
    const std::string name = usingNumbers ? "numberpink" + std::to_string(std::clamp(number, 0, 9))
                                          : "object" + std::to_string(std::clamp(number, 1, 5));
    TakeMissingReferences();
    if (mainImage) mainImage->sprite = assets::TaskSprite(name);
    Value = name;
}

void ArrangeObject::Initialize(const engine::Sprite* sprite) {
    TakeMissingReferences();
    if (mainImage) mainImage->sprite = sprite;
    Value = sprite ? sprite->name : std::string();
}

void ArrangeObject::Initialize() {
    TakeMissingReferences();
    Value = mainImage && mainImage->sprite ? mainImage->sprite->name : std::string();
}

}  // namespace numbers
