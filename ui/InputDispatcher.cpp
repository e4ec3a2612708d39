/*
 * Overwrites the shared event system's drag threshold on each enable.
 */
#include "ui/InputDispatcher.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"

namespace ui {

void InputDispatcher::OnEnable() { engine().events().dragThreshold = dragThreshold; }

}  // namespace ui
