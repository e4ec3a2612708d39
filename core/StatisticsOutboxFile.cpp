/*
 * Turns the queued events into the JSON text of the outbox file and that text back into events.
 * Reading takes each entry through EventOf, which either copies it out or gives the first rule it
 * breaks. A text that cannot be read as a whole yields a problem and no events, while a broken
 * entry costs only itself.
 */
#include "core/StatisticsOutboxFile.h"

#include "core/Statistics.h"
#include "engine/text/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace core {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 6;  // the document, the list, an event, its fields, a field
constexpr std::size_t kMostFields = 8;
constexpr std::size_t kLongestValue = 256;

// Length is counted in bytes with both bounds included, so 40 and 40 ask for exactly 40
// characters.
bool Within(std::string_view text, std::size_t shortest, std::size_t longest, bool (*allowed)(char)) {
    return text.size() >= shortest && text.size() <= longest && std::all_of(text.begin(), text.end(), allowed);
}
bool LowerOrUnderscore(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }
bool LowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Null when the key is absent or holds something other than a string. The pointer leads into the
// parsed document and is valid only while that lives; EventOf copies the strings before it
// returns.
const std::string* StringAt(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

// The event, or the reason it is not one.
std::optional<StatisticsEvent> EventOf(const json& entry, std::string& why) {
    const auto fail = [&why](const char* reason) {
        why = reason;
        return std::nullopt;
    };
    if (!entry.is_object()) return fail("an event is not an object");
    const auto* game = StringAt(entry, "game");
    const auto* id = StringAt(entry, "id");
    const auto* language = StringAt(entry, "setLng");
    const auto* eventId = StringAt(entry, "event_id");
    if (!game || !Within(*game, 1, 16, LowerOrUnderscore)) return fail("an event has no game id");
    if (!id || !Within(*id, 40, 40, LowerHex)) return fail("an event has no device id");
    if (!language || !Within(*language, 1, 8, LowerOrUnderscore)) return fail("an event has no language");
    if (!eventId || !IsEventId(*eventId)) return fail("an event has no event id");
    const auto fields = entry.find("fields");
    if (fields == entry.end() || !fields->is_array() || fields->empty() || fields->size() > kMostFields)
        return fail("an event has no fields");
    StatisticsEvent event{*game, *id, *language, {}, *eventId};
    for (const auto& field : *fields) {
        if (!field.is_array() || field.size() != 2 || !field[0].is_string() || !field[1].is_string())
            return fail("a field is not a name and a value");
        const auto& name = field[0].get_ref<const std::string&>();
        const auto& value = field[1].get_ref<const std::string&>();
        // The value may be empty and hold any characters, since only its length is limited.
        if (!Within(name, 1, 16, LowerOrUnderscore) || value.size() > kLongestValue)
            return fail("a field's name or value is out of shape");
        event.fields.emplace_back(name, value);
    }
    return event;
}

}  // namespace

ParsedOutbox ParseOutbox(std::string_view text) {
    ParsedOutbox parsed;
    // Depth is tested on the raw text, before the parser builds anything from it.
    if (!engine::JsonDepthWithin(text, kMaxDepth)) return {{}, "it is nested too deep"};
    const auto document = json::parse(text, nullptr, false);
    if (document.is_discarded()) return {{}, "it is not JSON"};
    const auto events = document.is_object() ? document.find("events") : document.end();
    if (!document.is_object() || events == document.end() || !events->is_array())
        return {{}, "it is not an object with a list of events"};
    // Only the first reason is kept: if the second of three events has a 39-digit id, the first
    // and third are returned with the problem "an event has no device id".
    for (const auto& entry : *events) {
        std::string why;
        if (auto event = EventOf(entry, why)) parsed.events.push_back(std::move(*event));
        else if (parsed.problem.empty()) parsed.problem = std::move(why);
    }
    return parsed;
}

std::string OutboxText(const std::deque<StatisticsEvent>& events) {
    json list = json::array();
    for (const auto& event : events) {
        json fields = json::array();
        // Each field becomes a two-element array, not an object key, which keeps the order of the
        // fields and repeated names.
        for (const auto& [name, value] : event.fields) fields.push_back({name, value});
        list.push_back({{"game", event.game},
                        {"id", event.deviceId},
                        {"setLng", event.language},
                        {"fields", std::move(fields)},
                        {"event_id", event.eventId}});
    }
    // Invalid UTF-8 is written as the replacement character; the library's default would throw
    // instead and give no text.
    return json{{"events", std::move(list)}}.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace core
