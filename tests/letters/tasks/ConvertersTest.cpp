// Letters map to their asset names and back, per language, ignoring case in every alphabet.

#include "engine/text/Localization.h"
#include "letters/tasks/Converters.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

enum class Direction { ToFilename, ToLetter };

struct Case {
    const char* language;
    Direction direction;
    const char* input;
    const char* expected;
};

class ConvertersTable : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertersTable, MapsLetterAndFileName) {
    const Case& c = GetParam();
    engine::EngineConfig config;
    config.language = c.language;
    testing_support::TestWorld world(config);  // the converters read the running engine's language
    const std::string result = c.direction == Direction::ToFilename ? letters::Converters::LetterToFilename(c.input)
                                                                    : letters::Converters::FilenameToLetter(c.input);
    EXPECT_EQ(result, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ConvertersTable,
    ::testing::Values(
        // Nordic letters outside Russian, either case; the letter comes back in upper case.
        Case{"FI", Direction::ToFilename, "ä", "ae"}, Case{"FI", Direction::ToFilename, "Ä", "ae"},
        Case{"EN", Direction::ToLetter, "ae", "Ä"}, Case{"FI", Direction::ToLetter, "OE", "Ö"},
        Case{"EN", Direction::ToFilename, "ø", "eo"}, Case{"EN", Direction::ToLetter, "Ua", "Ú"},
        // Latin letters are their own names outside Russian, unchanged.
        Case{"EN", Direction::ToFilename, "B", "B"}, Case{"JA", Direction::ToFilename, "b", "b"},
        Case{"EN", Direction::ToLetter, "a1", "a1"}, Case{"FI", Direction::ToLetter, "zg", "zg"},
        // Russian: lower-cased first, matched without regard to case, Cyrillic back in lower case.
        Case{"RU", Direction::ToFilename, "Ё", "zg"}, Case{"RU", Direction::ToFilename, "ё", "zg"},
        Case{"RU", Direction::ToLetter, "ZG", "ё"}, Case{"RU", Direction::ToLetter, "zg", "ё"},
        Case{"RU", Direction::ToFilename, "Ж", "g1"}, Case{"RU", Direction::ToLetter, "G1", "ж"},
        Case{"RU", Direction::ToFilename, "щ", "z1"}, Case{"RU", Direction::ToFilename, "Я", "zf"},
        Case{"RU", Direction::ToLetter, "a1", "а"}, Case{"RU", Direction::ToLetter, "zf", "я"},
        // A Latin letter in Russian is only lower-cased; an unknown name comes back unchanged.
        Case{"RU", Direction::ToFilename, "B", "b"}, Case{"RU", Direction::ToLetter, "B", "B"},
        // A Nordic letter means nothing special in Russian.
        Case{"RU", Direction::ToFilename, "Ä", "ä"}, Case{"RU", Direction::ToLetter, "ae", "ae"}),
    [](const auto& tested) {
        return std::to_string(tested.index) + "_" + tested.param.language +
               (tested.param.direction == Direction::ToFilename ? "_ToFilename" : "_ToLetter");
    });

TEST(Converters, FollowTheLanguageSwitch) {
    testing_support::TestWorld world;
    EXPECT_EQ(letters::Converters::LetterToFilename("Ж"), "Ж");
    world->localization().SetLanguage("RU");
    EXPECT_EQ(letters::Converters::LetterToFilename("Ж"), "g1");
}

}  // namespace
