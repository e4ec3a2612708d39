#pragma once
// A child's play on one game, as the parents' page and /api/progress show it.

#include "server/Storage.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct DayProgress {
    std::string day;
    std::int64_t success = 0;
    std::int64_t failure = 0;
    std::int64_t playSeconds = 0;
};

struct Progress {
    std::string deviceId;
    std::string game;
    std::vector<TaskCount> tasks;
    std::vector<DayProgress> days;  // oldest first
    std::int64_t playSeconds = 0;

    bool empty() const { return tasks.empty() && days.empty(); }
};

// Play time: each TotalTime event carries the seconds since its app run started, so a run's
// time is the rise of that count; GameLaunched (or a count that falls) starts a new run. Each
// rise counts on the day of the event that shows it.
Progress MakeProgress(const std::string& deviceId, const std::string& game, const ProgressRows& rows);

nlohmann::json ProgressJson(const Progress& progress);

}  // namespace server
