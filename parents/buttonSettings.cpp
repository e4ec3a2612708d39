/*
 * Clears one engine-wide event flag as soon as the component awakes.
 */
#include "parents/buttonSettings.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"

namespace parents {

void buttonSettings::Awake() { engine().events().backKeyLeavesApp = false; }

}  // namespace parents
