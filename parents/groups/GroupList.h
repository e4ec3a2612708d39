#pragma once
// The stored form of the player groups: the names in the order they were added, joined by ';'
// ("stored_groups"), and the current group by name ("selected_group").

#include <string>
#include <string_view>
#include <vector>

namespace parents {

inline constexpr std::string_view kStoredGroupsKey = "stored_groups";
inline constexpr std::string_view kSelectedGroupKey = "selected_group";

// Every part between the separators, empty parts included; none for an empty text.
std::vector<std::string> SplitGroups(std::string_view stored, char separator);
// The parts joined by the separator, leaving out empty parts at the front.
std::string JoinGroups(const std::vector<std::string>& groups, char separator);
// The text without blanks at either end.
std::string TrimBlanks(std::string_view text);

}  // namespace parents
