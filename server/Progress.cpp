/*
 * Combines one child's answer counts and play time for a game, and writes the result as JSON. Both
 * kinds of rows meet in a map keyed by day, so a day with only one kind still appears, with zeros
 * for the other. Time rows must come in the order they happened, since each count is compared with
 * the one before.
 */
#include "server/Progress.h"

#include <map>

namespace server {

Progress MakeProgress(const std::string& deviceId, const std::string& game, const ProgressRows& rows) {
    Progress progress{deviceId, game, rows.tasks, {}, 0};
    std::map<std::string, DayProgress> days;
    for (const auto& answers : rows.days) days[answers.day] = {answers.day, answers.success, answers.failure, 0};
    std::int64_t runSeconds = 0;
    for (const auto& time : rows.times) {
        auto& day = days[time.day];
        day.day = time.day;
        if (time.kind == EventKind::GameLaunched) {
            runSeconds = 0;
            continue;
        }
        const std::int64_t seconds = std::max<std::int64_t>(time.measure, 0);
        // Counts of 30, 50 and 10 add 30, 20 and 10: the fall to 10 starts a new run.
        const std::int64_t rise = seconds >= runSeconds ? seconds - runSeconds : seconds;
        runSeconds = seconds;
        day.playSeconds += rise;
        progress.playSeconds += rise;
    }
    // The map's order, by YYYY-MM-DD text, makes the list oldest first.
    for (auto& [key, day] : days) progress.days.push_back(std::move(day));
    return progress;
}

nlohmann::json ProgressJson(const Progress& progress) {
    nlohmann::json tasks = nlohmann::json::object();
    for (const auto& task : progress.tasks) tasks[task.task] = {{"success", task.success}, {"failure", task.failure}};
    nlohmann::json days = nlohmann::json::array();
    for (const auto& day : progress.days)
        days.push_back({{"date", day.day}, {"success", day.success}, {"failure", day.failure}, {"playSeconds", day.playSeconds}});
    return {{"id", progress.deviceId}, {"game_id", progress.game}, {"tasks", std::move(tasks)}, {"days", std::move(days)},
            {"playSeconds", progress.playSeconds}};
}

}  // namespace server
