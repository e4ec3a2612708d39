/*
 * Scales the turn by frame time, so speed is independent of frame rate.
 */
#include "ui/LoadingIndicator.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace ui {

void LoadingIndicator::Update() { transform().localRotation += static_cast<float>(SpinSpeed) * engine().deltaTime(); }

}  // namespace ui
