/*
 * Checks the fields of a play event and turns them into a StatisticsEvent, or into a short reason
 * for refusing it. ParsePageAddress handles the query part by itself, so it also serves an address
 * without a form; ParseStatisticsPost builds on it and then reads the form. The checks run in a
 * fixed order and the first failure is the one reported. No state is kept between calls.
 */
#include "server/StatisticsPost.h"

#include "server/EventTime.h"

#include <cctype>
#include <limits>

namespace server {
namespace {

// Used for task names, so "totaltime" matches "TotalTime". The casts matter because tolower is
// undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// A text field: present, valid UTF-8 and not too long. Returns the reason it fails, or empty.
std::string CheckText(const FormFields& form, std::string_view name, std::string& out) {
    const auto* value = FindField(form, name);
    if (!value) return "the field " + std::string(name) + " is missing";
    if (value->size() > kLongestText) return "the field " + std::string(name) + " is too long";
    if (!IsValidUtf8(*value)) return "the field " + std::string(name) + " is not UTF-8";
    out = *value;
    return {};
}

// Both bounds are allowed values: with the int limits 2147483647 passes and 2147483648 does not.
// Out of range and not an integer give the same reason, and out is left alone on failure.
std::string CheckNumber(const FormFields& form, std::string_view name, std::int64_t lowest, std::int64_t highest,
                        std::int64_t& out) {
    const auto* value = FindField(form, name);
    if (!value) return "the field " + std::string(name) + " is missing";
    const auto number = ParseInteger(*value);
    if (!number || *number < lowest || *number > highest) return "the field " + std::string(name) + " is not a number";
    out = *number;
    return {};
}

}  // namespace

// Upper-case digits are refused, not converted, so an id has one spelling in the database.
bool IsDeviceId(std::string_view text) {
    if (text.size() != 40) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool IsGame(std::string_view text) { return text == "math" || text == "letters"; }

// Allows letters, hyphen and underscore: the characters of pt-BR pass, those of es-419 do not
// because of the digits.
bool IsLanguageCode(std::string_view text) {
    if (text.empty() || text.size() > kLongestLanguage) return false;
    for (const char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// The id is required. The game and the language may be absent and then come out as "". A language
// that is present but empty passes too, while an empty game_id is refused. The result is filled
// after the last check, so an error comes with no values.
PageAddress ParsePageAddress(const FormFields& query) {
    PageAddress address;
    const auto* id = FindField(query, "id");
    const auto* game = FindField(query, "game_id");
    const auto* language = FindField(query, "setLng");
    if (!id || !IsDeviceId(*id)) {
        address.error = "the id is not 40 lower-case hexadecimal characters";
        return address;
    }
    if (game && !IsGame(*game)) {
        address.error = "the game_id is neither math nor letters";
        return address;
    }
    if (language && !language->empty() && !IsLanguageCode(*language)) {
        address.error = "the setLng is not a language code";
        return address;
    }
    address.deviceId = *id;
    address.game = game ? *game : "";
    address.language = language ? *language : "";
    return address;
}

ParsedPost ParseStatisticsPost(const FormFields& query, const FormFields& form, std::int64_t receivedMs,
                               int retainDays) {
    const auto address = ParsePageAddress(query);
    if (!address.error.empty()) return {std::nullopt, address.error};
    // The page can do without a game, but an event is stored under one.
    if (address.game.empty()) return {std::nullopt, "the game_id is missing"};
    StatisticsEvent event;
    event.deviceId = address.deviceId;
    event.game = address.game;
    event.language = address.language;
    constexpr auto kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();
    std::string error = CheckText(form, "task", event.task);
    // CheckText accepts an empty value, so the task needs this extra test.
    if (error.empty() && event.task.empty()) error = "the field task is empty";
    if (!error.empty()) return {std::nullopt, error};
    if (EqualsIgnoringCase(event.task, "GameLaunched")) event.kind = EventKind::GameLaunched;
    else if (EqualsIgnoringCase(event.task, "TotalTime")) event.kind = EventKind::TotalTime;
    // Action, label and level are read for answers alone; for the two time kinds they are ignored
    // even when sent. Each check runs only while error is empty, which keeps the first reason.
    if (event.kind == EventKind::Answer) {
        if (error.empty()) error = CheckText(form, "action", event.action);
        if (error.empty()) error = CheckText(form, "label", event.label);
        if (error.empty()) error = CheckNumber(form, "level", kIntMin, kIntMax, event.level);
    }
    // The date is stored as sent and does not decide the event's day, which comes from occurredMs
    // below.
    if (error.empty()) error = CheckNumber(form, "date", 0, std::numeric_limits<std::int64_t>::max(), event.dateValue);
    if (error.empty()) error = CheckNumber(form, "measure", kIntMin, kIntMax, event.measure);
    if (!error.empty()) return {std::nullopt, error};
    // The id may be missing, as with older apps, but a malformed one refuses the whole post.
    if (const auto* eventId = FindField(form, "event_id")) {
        if (!IsUuidV7(*eventId)) return {std::nullopt, "the field event_id is not a UUIDv7"};
        event.eventId = *eventId;
    }
    event.receivedMs = receivedMs;
    // A UUIDv7 carries its creation time in milliseconds; without an id the time of receipt is
    // what there is to go by. The day is taken from the result, so the two agree when rows are
    // counted and purged by day.
    event.occurredMs = OccurredMillis(event.eventId, receivedMs, retainDays);
    event.day = UtcDay(event.occurredMs);
    return {std::move(event), {}};
}

}  // namespace server
