/*
 * Converts between the separated text and a list of names, and trims typed names.
 */
#include "parents/groups/GroupList.h"

namespace parents {

std::vector<std::string> SplitGroups(std::string_view stored, char separator) {
    std::vector<std::string> parts;
    if (stored.empty()) return parts;
    // "A;;B" gives "A", "" and "B", and "A;" gives "A" and "": the part after the last separator
    // counts even when it is empty.
    for (std::size_t begin = 0;;) {
        const std::size_t end = stored.find(separator, begin);
        parts.emplace_back(stored.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

std::string JoinGroups(const std::vector<std::string>& groups, char separator) {
    std::string joined;
    for (const auto& group : groups) {
        // Tests the text and not the position, so empty parts before the first name add no
        // separator while later ones do: "", "A", "", "B" gives "A;;B".
        if (joined.empty())
            joined = group;
        else
            joined += separator + group;
    }
    return joined;
}

std::string TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace parents
