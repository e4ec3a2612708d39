#pragma once
// UTF-8 text helpers for letters and words of every alphabet the game shows: case mapping and
// case-blind comparison through utf8proc, and splitting a word into its characters (one
// character is one code point, which is how the game's letters and words are written).

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Ordinal comparison without regard to case (simple case folding of each code point).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The characters of the text in order, each as its own UTF-8 string. A malformed byte counts
// as one character of its own, so nothing is lost.
std::vector<std::string> Characters(std::string_view text);
// The first character, or empty for an empty text.
std::string FirstCharacter(std::string_view text);

}  // namespace engine::utf8
