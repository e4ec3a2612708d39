// The statistics operations of the numbers round driver (Statistics.h has the pieces).

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/Statistics.h"

namespace numbers {

void NumberloopGameManager::PostData(std::string category, std::string label, std::string eventName, int measure,
                                     int level) {
    StartCoroutine(Upload(std::move(category), std::move(label), std::move(eventName), measure, level));
}

engine::Routine NumberloopGameManager::Upload(std::string /*category*/, std::string /*label*/,
                                              std::string /*eventName*/, int /*measure*/, int /*level*/) {
    co_return;
}

void NumberloopGameManager::TrackTime() {
    PostData("TotalTime", "", "", static_cast<int>(engine().time() - TimeAtStart), 0);
}

std::string NumberloopGameManager::GetProgressTrackerLink() const { return {}; }

}  // namespace numbers
