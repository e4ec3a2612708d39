#pragma once
// The bounds every JSON text from outside is held to (the store files, the settings, the
// servers' answers: remote configuration, the ads feed), checked before it is parsed, so that
// nothing downstream (a parser, a writer, a log line about a value) recurses deeper than the
// app could ever need. Values go back to text without recursion and with any byte that is not
// UTF-8 replaced, so no outside value can make the JSON writer throw.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

// No JSON the app reads nests deeper: a store file or an answer is an object of plain values
// or of short lists of records.
inline constexpr int kMaxJsonDepth = 16;

// True when no array or object in the text is nested deeper than `maxDepth` (strings and their
// escapes are skipped, so a bracket inside a string does not count). Malformed text is left to
// the parser: only the depth is judged here.
bool JsonDepthWithin(std::string_view text, int maxDepth);

// Parses JSON from outside. Too deep or not JSON: a discarded value, with the reason in
// `problem` ("nested deeper than 16 levels", "not valid JSON"). A number beyond the range of a
// double (1e400) reads as null, so that it costs only its own value.
nlohmann::json ParseOutsideJson(std::string_view text, std::string* problem = nullptr);

// A value as text: a string as it is, anything else as compact JSON. Written with a loop, not
// by recursion, and bytes that are not UTF-8 come out as U+FFFD.
std::string JsonValueText(const nlohmann::json& value);

// The JSON writer with bytes that are not UTF-8 replaced rather than thrown at.
template <typename Json>
std::string DumpJson(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
