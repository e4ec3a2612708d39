/*
 * Adds a step scaled by frame time, so frame rate doesn't matter.
 */
#include "ui/LoadingIndicator.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace ui {

void LoadingIndicator::Update() { transform().localRotation += static_cast<float>(SpinSpeed) * engine().deltaTime(); }

}  // namespace ui
