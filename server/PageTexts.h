#pragma once
// The parents' page in English, Finnish, Russian and Japanese.

#include <string>
#include <string_view>

namespace server {

struct PageTexts {
    std::string_view code;  // "en", "fi", "ru", "ja"
    std::string_view title;
    std::string_view numbersGame;
    std::string_view lettersGame;
    std::string_view daysPlayed;
    std::string_view playTime;
    std::string_view lastDay;
    std::string_view task;
    std::string_view right;
    std::string_view wrong;
    std::string_view share;
    std::string_view chartTitle;
    std::string_view chartLabel;  // the chart's accessible name
    std::string_view noPlayTitle;
    std::string_view noPlayBody;
    std::string_view deleteButton;
    std::string_view confirmTitle;
    std::string_view confirmBody;
    std::string_view confirmYes;
    std::string_view cancel;
    std::string_view deleted;
    std::string_view minutes;  // "{} min"
    std::string_view hours;    // "{} h {} min"
    std::string_view badAddressTitle;
};

// The texts of a language code, any case ("FI", "fi"); English for any other.
const PageTexts& TextsFor(std::string_view language);

// A task kind's name for parents, or the kind itself when it has none.
std::string TaskName(const PageTexts& texts, std::string_view task);

}  // namespace server
