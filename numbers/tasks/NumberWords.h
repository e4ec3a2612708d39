#pragma once
// The voice clip names of the numbers 1 to 10 ("one" ... "ten"), shared by the tasks that say
// numbers aloud.

#include <array>
#include <string_view>

namespace numbers {

// Empty for a number without a spoken name.
constexpr std::string_view NumberName(int number) {
    constexpr std::array<std::string_view, 10> names{"one", "two",   "three", "four", "five",
                                                     "six", "seven", "eight", "nine", "ten"};
    return number >= 1 && number <= 10 ? names[static_cast<std::size_t>(number - 1)] : std::string_view{};
}

}  // namespace numbers
