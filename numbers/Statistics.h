#pragma once
// The numbers game's play statistics: the shared pieces (core/Statistics.h) with its game id,
// "math"; NumberloopGameManager::PostData hands each event to the outbox (core/StatisticsOutbox.h).

#include "core/Statistics.h"

#include <string>
#include <string_view>

namespace numbers {

inline constexpr std::string_view kStatisticsGame = "math";

using core::DateValue;
using core::GetDeviceIDSHA1;
using core::LocalTimeOfDay;
using core::StatisticsForm;

inline std::string StatisticsAddress(std::string_view base, std::string_view deviceId, std::string_view language) {
    return core::StatisticsAddress(base, deviceId, language, kStatisticsGame);
}

}  // namespace numbers
