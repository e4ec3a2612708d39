/*
 * Finds the configured device utilities class, keeps its shared instance and passes it the current
 * activity. Both failures return early with the pointer still empty, so users of utilities() must
 * check for null.
 */
#include "parents/launcher/androidUtilities.h"

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Engine.h"

namespace parents {

void androidUtilities::Awake() {
    if (_className.empty()) {
        engine::LogWarning("Android utilities: no utilities class is set (androidUtilitiesClass)");
        return;
    }
    _utilities = engine().utilityClasses().Instance(_className);
    if (!_utilities) {
        engine::LogWarning("Android utilities: this device has no class {}; the app goes on without it", _className);
        return;
    }
    _utilities->setContext(engine().currentActivity());
}

std::string UtilitiesClassName(const engine::Settings& settings) {
    constexpr std::string_view key = "androidUtilitiesClass";
    // Tests whether the setting exists, not whether it has text: one set to nothing returns an
    // empty name, which Awake reports as no class set, instead of the desktop class.
    return settings.Has(key) ? settings.Get(key) : std::string(engine::kDesktopUtilitiesClass);
}

}  // namespace parents
