#pragma once
// A bound on the nesting of a JSON text, checked before it is parsed: the readers of outside
// JSON files (preferences, settings) refuse a file nested deeper than they could ever need,
// and nothing downstream (a parser, a log line about a value) then has to recurse that deep.

#include <string_view>

namespace engine {

// True when no array or object in the text is nested deeper than `maxDepth` (strings and their
// escapes are skipped, so a bracket inside a string does not count). Malformed text is left to
// the parser: only the depth is judged here.
bool JsonDepthWithin(std::string_view text, int maxDepth);

}  // namespace engine
