#pragma once
// Reading what clients send: URL-encoded forms and query strings, UTF-8 checks, numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Splits "a=1&b=x+y" into its fields in order, percent- and plus-decoded. nullopt when an
// escape is broken ("%4", "%zz").
std::optional<FormFields> DecodeForm(std::string_view text);

// The first value of a field, or nullptr.
const std::string* FindField(const FormFields& fields, std::string_view name);

bool IsValidUtf8(std::string_view text);

// Whole decimal integer, optional leading '-', no blanks, within int64.
std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace server
