/*
 * Translates between a displayed letter and the short name its assets carry, by a linear search
 * through two constant tables. The calls without a language fetch the engine's current one and
 * pass it to the calls that take it, and those choose the table. A letter or name that the chosen
 * table lacks is passed through instead of being reported, so a caller gets no sign of a miss.
 */
#include "letters/tasks/Converters.h"

#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8Text.h"

#include <array>
#include <utility>

namespace letters {
namespace {

using Row = std::pair<std::string_view, std::string_view>;  // letter, file name

// The Russian alphabet: а..щ without ё take a1..z1, ё takes zg, ъ..я take za..zf.
constexpr std::array<Row, 33> kRussian{{
    {"а", "a1"}, {"б", "b1"}, {"в", "c1"}, {"г", "d1"}, {"д", "e1"}, {"е", "f1"}, {"ё", "zg"},
    {"ж", "g1"}, {"з", "h1"}, {"и", "i1"}, {"й", "j1"}, {"к", "k1"}, {"л", "l1"}, {"м", "m1"},
    {"н", "n1"}, {"о", "o1"}, {"п", "p1"}, {"р", "q1"}, {"с", "r1"}, {"т", "s1"}, {"у", "t1"},
    {"ф", "u1"}, {"х", "v1"}, {"ц", "w1"}, {"ч", "x1"}, {"ш", "y1"}, {"щ", "z1"}, {"ъ", "za"},
    {"ы", "zb"}, {"ь", "zc"}, {"э", "zd"}, {"ю", "ze"}, {"я", "zf"},
}};

// These letters are upper case, so a trip there and back can change the case: "ä" gives "ae", and
// "ae" gives "Ä".
constexpr std::array<Row, 9> kNordic{{
    {"Ä", "ae"}, {"Ö", "oe"}, {"Å", "ao"}, {"Ü", "uy"}, {"Ø", "eo"},
    {"Æ", "ea"}, {"Í", "ei"}, {"Ó", "bo"}, {"Ú", "ua"},
}};

// The result points into a constant table, so it stays valid for the whole run; null means no
// match.
template <std::size_t N>
const Row* FindLetter(const std::array<Row, N>& table, std::string_view letter) {
    for (const auto& row : table)
        if (engine::utf8::EqualsIgnoreCase(row.first, letter)) return &row;
    return nullptr;
}

template <std::size_t N>
const Row* FindFilename(const std::array<Row, N>& table, std::string_view filename) {
    for (const auto& row : table)
        if (engine::utf8::EqualsIgnoreCase(row.second, filename)) return &row;
    return nullptr;
}

// Without a running engine the language is empty, which does not count as Russian, so the Nordic
// table is used.
std::string CurrentLanguage() {
    auto* engine = engine::Engine::Current();
    return engine ? engine->localization().language() : std::string();
}

}  // namespace

bool Converters::IsRussian(std::string_view language) { return engine::utf8::EqualsIgnoreCase(language, "RU"); }

bool Converters::CurrentLanguageIsRussian() { return IsRussian(CurrentLanguage()); }

std::string Converters::LetterToFilename(std::string_view letter) { return LetterToFilename(letter, CurrentLanguage()); }

std::string Converters::FilenameToLetter(std::string_view filename) {
    return FilenameToLetter(filename, CurrentLanguage());
}

std::string Converters::LetterToFilename(std::string_view letter, std::string_view language) {
    if (IsRussian(language)) {
        // Lower-casing comes before the search so that a letter outside the table is lowered too:
        // Latin "A" comes back as "a", while "Ж" is found as "ж" and gives "g1".
        std::string lower = engine::utf8::ToLower(letter);
        if (const Row* row = FindLetter(kRussian, lower)) return std::string(row->second);
        return lower;
    }
    if (const Row* row = FindLetter(kNordic, letter)) return std::string(row->second);
    return std::string(letter);
}

std::string Converters::FilenameToLetter(std::string_view filename, std::string_view language) {
    if (IsRussian(language)) {
        if (const Row* row = FindFilename(kRussian, filename)) return std::string(row->first);
        return std::string(filename);
    }
    if (const Row* row = FindFilename(kNordic, filename)) return std::string(row->first);
    return std::string(filename);
}

}  // namespace letters
