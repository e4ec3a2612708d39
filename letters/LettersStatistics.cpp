// The play statistics of the letters round driver: the numbers game's events under the game id
// "letters", through the same outbox (core/StatisticsOutbox.h), so the parents' page shows both
// games. The launch is announced once per run, the play time at the end of every round, and
// every answer of a letters task (each wrong one, the right one once) under its type's name.

#include "core/Statistics.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "letters/GameManager.h"

namespace letters {
namespace {

constexpr std::string_view kStatisticsGame = "letters";

}  // namespace

void GameManager::StartStatistics() {
    // The anonymised id only where statistics go somewhere: its hash brings up the crypto
    // library (some 2 MB resident), which a run without a statistics address never needs.
    if (!engine().settings().Get("statisticsUrl").empty()) {
        deviceUniqueID_ = core::GetDeviceIDSHA1(engine().deviceId());
        statisticsOutbox_ = &core::StatisticsOutbox::Of(engine());
    }
    PostData("GameLaunched", "", "", 1, 0);
}

void GameManager::PostData(std::string category, std::string label, std::string eventName, int measure, int level) {
    if (!statisticsOutbox_) return;
    statisticsOutbox_->Post(kStatisticsGame, deviceUniqueID_, engine().localization().language(),
                            core::StatisticsForm(category, label, eventName, measure, level,
                                                 core::DateValue(core::LocalTimeOfDay())));
}

void GameManager::PostAnswer(LetterloopTaskType type, bool right) {
    if (type == LetterloopTaskType::Shop || type == LetterloopTaskType::None) return;
    PostData(quarn::enums::ToString(type), "Finished", right ? "success" : "failure", 0, 0);
}

void GameManager::TrackTime() { PostData("TotalTime", "", "", static_cast<int>(engine().time() - TimeAtStart), 0); }

std::string GameManager::GetProgressTrackerLink() const {
    if (!statisticsOutbox_) return {};
    return statisticsOutbox_->PageLink(kStatisticsGame, deviceUniqueID_, engine().localization().language());
}

}  // namespace letters
