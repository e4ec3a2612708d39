#pragma once
// The pieces of a play-statistics post, shared by both games (StatisticsOutbox sends them):
//
//   id        GetDeviceIDSHA1(device id): SHA-1 of the UTF-8 bytes of "VUMT" + id, lower-case hex
//   address   StatisticsAddress(base, id, language, game): base + "?id=" + id + "&setLng=" +
//             language in lower case + "&game_id=" + game ("math", "letters"); also the link
//             to the parents' page
//   form      StatisticsForm(...): "task", "date", "measure" for the categories "GameLaunched" and
//             "TotalTime" (any letter case); else "task", "action", "label", "date", "measure", "level"
//   date      DateValue(time since local midnight) = whole seconds * 1000 + whole milliseconds div
//             1000, which the service reads as 1001 times the seconds
//   event id  NewEventId(): a UUIDv7 made when the event is, posted as the last field "event_id"
//             so that the service keeps an event it receives twice only once

#include "engine/net/WebRequest.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

std::string GetDeviceIDSHA1(std::string_view deviceID);
std::string StatisticsAddress(std::string_view base, std::string_view deviceId, std::string_view language,
                              std::string_view game);
long long DateValue(std::chrono::milliseconds sinceLocalMidnight);
// The time of day now, on the machine's local clock.
std::chrono::milliseconds LocalTimeOfDay();
engine::FormFields StatisticsForm(std::string_view category, std::string_view label, std::string_view eventName,
                                  int measure, int level, long long date);

// A UUIDv7 in text form (36 characters, lower-case hex and dashes): the milliseconds since the
// Unix epoch, then random bits from the system's entropy.
std::string NewEventId(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
bool IsEventId(std::string_view text);
// The Unix milliseconds an event id was made at.
std::uint64_t EventIdMilliseconds(std::string_view eventId);

// Why the setting "statisticsUrl" cannot serve as the service's base address (a query or a
// fragment would end up in the middle of every post's address), or empty when it can.
std::string StatisticsBaseProblem(std::string_view base);

}  // namespace core
