#pragma once
// The remote configuration's answer: a JSON object whose keys name the values. It comes from a
// server, so it is read as outside JSON (the common depth bound), keys with stray bytes are
// repaired and each value is kept as text (a string as it is, anything else as compact JSON).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services {

using RemoteConfigValues = std::map<std::string, std::string, std::less<>>;

// The values, or none when the answer is not a JSON object within the bounds.
std::optional<RemoteConfigValues> ParseRemoteConfig(std::string_view body);

}  // namespace services
