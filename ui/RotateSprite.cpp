/*
 * Turns the object each frame, with the direction Awake stored in spinVector.
 */
#include "ui/RotateSprite.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace ui {

void RotateSprite::Update() {
    transform().localRotation += spinVector.z * static_cast<float>(_spinSpeed) * engine().deltaTime();
}

}  // namespace ui
