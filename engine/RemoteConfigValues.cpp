/*
 * Turns a response body into a map of text values by key, or gives none when the body does not
 * parse to a JSON object.
 */
#include "engine/RemoteConfigValues.h"

#include "engine/JsonLimits.h"
#include "engine/Utf8.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<RemoteConfigValues> ParseRemoteConfig(std::string_view body) {
    const auto json = ParseOutsideJson(body);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    RemoteConfigValues values;
    for (const auto& [key, value] : json.items()) values.emplace(ValidUtf8(key), JsonValueText(value));
    return values;
}

}  // namespace engine
