#pragma once
// The pieces of a play-statistics post, apart from sending it (NumberloopGameManager::PostData):
//
//   id        GetDeviceIDSHA1(device id): SHA-1 of the UTF-8 bytes of "VUMT" + id, lower-case hex
//   address   StatisticsAddress(base, id, language): base + "?id=" + id + "&setLng=" + language in
//             lower case + "&game_id=math" (also the link to the parents' page)
//   form      StatisticsForm(...): "task", "date", "measure" for the categories "GameLaunched" and
//             "TotalTime" (any letter case); else "task", "action", "label", "date", "measure", "level"
//   date      DateValue(time since local midnight) = whole seconds * 1000 + whole milliseconds div
//             1000, which the service reads as 1001 times the seconds

#include "engine/WebRequest.h"

#include <chrono>
#include <string>
#include <string_view>

namespace numbers {

std::string GetDeviceIDSHA1(std::string_view deviceID);
std::string StatisticsAddress(std::string_view base, std::string_view deviceId, std::string_view language);
long long DateValue(std::chrono::milliseconds sinceLocalMidnight);
// The time of day now, on the machine's local clock.
std::chrono::milliseconds LocalTimeOfDay();
engine::FormFields StatisticsForm(std::string_view category, std::string_view label, std::string_view eventName,
                                  int measure, int level, long long date);

}  // namespace numbers
