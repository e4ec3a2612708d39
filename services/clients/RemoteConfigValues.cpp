/*
 * Turns a server's answer into a map of text values, or none.
 */
#include "services/clients/RemoteConfigValues.h"

#include "engine/text/JsonLimits.h"
#include "engine/text/Utf8.h"

#include <nlohmann/json.hpp>

namespace services {

std::optional<RemoteConfigValues> ParseRemoteConfig(std::string_view body) {
    const auto json = engine::ParseOutsideJson(body);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    RemoteConfigValues values;
    // An empty object gives an empty map, not none. Should two keys become equal once repaired,
    // emplace keeps the first.
    for (const auto& [key, value] : json.items()) values.emplace(engine::ValidUtf8(key), engine::JsonValueText(value));
    return values;
}

}  // namespace services
