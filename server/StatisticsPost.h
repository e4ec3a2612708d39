#pragma once
// The numbers and letters games' statistics post: "?id=ID&setLng=LANG&game_id=GAME" and a form
// of three fields ("task", "date", "measure") for GameLaunched and TotalTime, of six ("task",
// "action", "label", "date", "measure", "level") for every other event, and, from newer apps,
// a last field "event_id".

#include "server/Form.h"
#include "server/Records.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t kLongestText = 64;  // task, action and label, in bytes
inline constexpr std::size_t kLongestLanguage = 8;

bool IsDeviceId(std::string_view text);  // 40 lower-case hexadecimal characters
bool IsGame(std::string_view text);      // "math" or "letters"
bool IsLanguageCode(std::string_view text);  // short letters, '_' and '-' ("en", "sv_fi")

struct ParsedPost {
    std::optional<StatisticsEvent> event;
    std::string error;  // a short reason when event is empty
};

// Checks the address's query and the form; fills every stored field of the event.
ParsedPost ParseStatisticsPost(const FormFields& query, const FormFields& form, std::int64_t receivedMs,
                               int retainDays);

// The device id and game of an address, checked the same way (the page and /api/progress).
struct PageAddress {
    std::string deviceId;
    std::string game;
    std::string language;
    std::string error;
};
PageAddress ParsePageAddress(const FormFields& query);

}  // namespace server
