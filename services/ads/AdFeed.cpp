/*
 * Turns downloaded text into four lists of ad records, or into a reason for refusing it.
 * ParseAdFeed parses the text, insists on an object at the top and lets ReadRecords fill the lists
 * one after another. The first fault ends the work and drops the whole feed, so a caller never
 * gets a half-read one. Missing or null lists and fields are no fault and keep their defaults.
 */
#include "services/ads/AdFeed.h"

#include "engine/text/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

bool ReadRecords(const nlohmann::json& root, const char* key, std::vector<AdRecord>& records,
                 std::string& error) {
    const auto list = root.find(key);
    if (list == root.end() || list->is_null()) return true;
    if (!list->is_array()) {
        error = std::string("\"") + key + "\" is not a list";
        return false;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            error = std::string("an entry of \"") + key + "\" is not an object";
            return false;
        }
        AdRecord record;
        // False means only that the field is there with a wrong kind; a missing or null field
        // returns true and leaves the target as it was.
        const auto text = [&](const char* field, std::string& into) {
            const auto value = entry.find(field);
            if (value == entry.end() || value->is_null()) return true;
            if (!value->is_string()) return false;
            into = value->get<std::string>();
            return true;
        };
        const auto feature = entry.find("feature");
        const auto crc = entry.find("crc");
        // The parser stores whole numbers from 0 up as unsigned, so a crc of -1, 1.5 or "7" is
        // refused here.
        if (!text("id", record.id) || !text("img", record.img) ||
            (feature != entry.end() && !feature->is_null() && !feature->is_boolean()) ||
            (crc != entry.end() && !crc->is_null() && !crc->is_number_unsigned())) {
            error = std::string("an entry of \"") + key + "\" has a field of the wrong kind";
            return false;
        }
        if (feature != entry.end() && feature->is_boolean()) record.feature = feature->get<bool>();
        if (crc != entry.end() && crc->is_number_unsigned()) {
            // Read as 64 bits first, so that 4294967296 is seen as too large; a direct cast to 32
            // bits would turn it into 0.
            const auto value = crc->get<std::uint64_t>();
            if (value > 0xFFFFFFFFull) {
                error = std::string("an entry of \"") + key + "\" has a crc beyond 32 bits";
                return false;
            }
            record.crc = static_cast<std::uint32_t>(value);
        }
        records.push_back(std::move(record));
    }
    return true;
}

}  // namespace

std::optional<AdFeed> ParseAdFeed(std::string_view text, std::string& error) {
    std::string problem;
    const auto json = engine::ParseOutsideJson(text, &problem);
    if (json.is_discarded()) {
        // Only a problem that begins with "nested" is passed on in its own words; other parse
        // failures get one fixed text.
        error = problem.starts_with("nested") ? "the feed is " + problem : std::string("the feed is not JSON");
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "the feed is not a JSON object";
        return std::nullopt;
    }
    AdFeed root;
    if (!ReadRecords(json, "iphone", root.iphone, error) || !ReadRecords(json, "ipad", root.ipad, error) ||
        !ReadRecords(json, "play", root.play, error) || !ReadRecords(json, "amazon", root.amazon, error))
        return std::nullopt;
    return root;
}

}  // namespace services
