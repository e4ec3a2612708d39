// The statistics operations of the numbers round driver (Statistics.h has the pieces). Each
// event is its own routine on the driver, which survives screen changes; nothing is sent while
// the setting "statisticsUrl" is empty, and the game never waits for an upload.

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/WebRequest.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/Statistics.h"

namespace numbers {

void NumberloopGameManager::PostData(std::string category, std::string label, std::string eventName, int measure,
                                     int level) {
    if (engine().settings().Get("statisticsUrl").empty()) return;
    StartCoroutine(Upload(std::move(category), std::move(label), std::move(eventName), measure, level));
}

engine::Routine NumberloopGameManager::Upload(std::string category, std::string label, std::string eventName,
                                              int measure, int level) {
    auto form = StatisticsForm(category, label, eventName, measure, level, DateValue(LocalTimeOfDay()));
    auto result = co_await engine::WebRequest::PostForm(GetProgressTrackerLink(), std::move(form));
    if (!result.ok()) engine::LogError("NumberloopGameManager: the statistics post {} failed: {}", category, result.error);
}

void NumberloopGameManager::TrackTime() {
    PostData("TotalTime", "", "", static_cast<int>(engine().time() - TimeAtStart), 0);
}

std::string NumberloopGameManager::GetProgressTrackerLink() const {
    const auto& base = engine().settings().Get("statisticsUrl");
    if (base.empty()) return {};
    return StatisticsAddress(base, deviceUniqueID_, engine().localization().language());
}

}  // namespace numbers
