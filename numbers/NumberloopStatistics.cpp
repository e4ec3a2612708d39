// The statistics operations of the numbers round driver (Statistics.h has the pieces). Each
// event goes to the outbox (core/StatisticsOutbox.h), which keeps it in the data folder until
// the service has it; nothing is sent while the setting "statisticsUrl" is empty, and the game
// never waits for an upload.

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/Statistics.h"

namespace numbers {

void NumberloopGameManager::PostData(std::string category, std::string label, std::string eventName, int measure,
                                     int level) {
    if (!statisticsOutbox_) return;
    statisticsOutbox_->Post(kStatisticsGame, deviceUniqueID_, engine().localization().language(),
                            StatisticsForm(category, label, eventName, measure, level, DateValue(LocalTimeOfDay())));
}

void NumberloopGameManager::TrackTime() {
    PostData("TotalTime", "", "", static_cast<int>(engine().time() - TimeAtStart), 0);
}

std::string NumberloopGameManager::GetProgressTrackerLink() const {
    if (!statisticsOutbox_) return {};
    return statisticsOutbox_->PageLink(kStatisticsGame, deviceUniqueID_, engine().localization().language());
}

}  // namespace numbers
