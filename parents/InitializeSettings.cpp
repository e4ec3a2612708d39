/*
 * Applies run-wide engine settings when the component wakes, logging the sleep timeout before and
 * after it is changed.
 */
#include "parents/InitializeSettings.h"

#include "core/LaunchCounter.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"

#include <string>

namespace parents {

void InitializeSettings::Awake() {
    const std::string prefix = "quarn    A  W  A  K  E (   )    ";
    engine::LogMessage(prefix + "InitializeSettings");
    auto& e = engine();
    engine::LogMessage(prefix + "timeout" + std::to_string(e.sleepTimeout));
    e.sleepTimeout = kSleepTimeout;
    engine::LogMessage(prefix + "timeout" + std::to_string(e.sleepTimeout));
    // The launch is counted inside this argument, so dropping the log line would also stop the
    // counting.
    engine::LogMessage("openTimes is " + std::to_string(core::LaunchCounter::CountLaunch(e)));
    e.events().backKeyLeavesApp = false;
    e.targetFrameRate = kFrameRate;
}

}  // namespace parents
