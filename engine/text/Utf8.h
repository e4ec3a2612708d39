#pragma once
// Checks of UTF-8 text where it comes in from outside (tables, settings, typed text, answers):
// everything inside the app is UTF-8, so a JSON writer, a text label or the log never meets a
// stray byte. A byte that does not belong to a well-formed sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace engine {

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF, no lead byte F5..FF.
bool IsUtf8(std::string_view text);

// The text with every byte that breaks the form replaced by U+FFFD (the text itself when it is
// well formed).
std::string ValidUtf8(std::string_view text);

// The length in bytes of the well-formed sequence at text[i], 0 when it is none; `codePoint`
// receives its value.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, char32_t& codePoint);

}  // namespace engine
