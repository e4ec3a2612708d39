/*
 * Stops the back key from leaving the app on waking.
 */
#include "parents/buttonSettings.h"

#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"

namespace parents {

void buttonSettings::Awake() { engine().events().backKeyLeavesApp = false; }

}  // namespace parents
