/*
 * Copies the threshold to the shared event system at each enable.
 */
#include "ui/InputDispatcher.h"

#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"

namespace ui {

void InputDispatcher::OnEnable() { engine().events().dragThreshold = dragThreshold; }

}  // namespace ui
