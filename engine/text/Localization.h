#pragma once
// Localised texts and pictures. Each language has a table <tablesDir>/<LANG>.po (LANG the ISO
// code in upper case: EN, FI, SV_FI), read the first time the language is used. A text is
// found by key in a section ("Letterloop", "Numberloop") and otherwise in the default section.
// Localised sprites are the section "Sprites": key -> the sprite name the language shows.
//
//   auto title = localization.Get("PARENTS", "Numberloop");
//   auto line = Localization::Format(localization.Get("SCORE"), points, total);   // "{0} / {1}"

#include "engine/text/PoFile.h"
#include "engine/ui/Event.h"

#include <filesystem>
#include <set>
#include <fmt/format.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
public:
    Localization(const std::filesystem::path& tablesDir, std::string language);

    const std::string& language() const { return language_; }
    // Switches the current language and tells the listeners; the same language again does
    // nothing. The code is taken in upper case. Only a language the content has is taken (a
    // code of letters and '_' with a table); any other is refused with one line (false) and
    // the language stays. A constructor given one starts in English.
    bool SetLanguage(std::string code);

    // A language code: 1 to 8 letters and '_' (EN, SV_FI); nothing that could name a path.
    static bool IsLanguageCode(std::string_view code);
    // The languages with a table in the folder, in code order.
    static std::vector<std::string> LanguagesIn(const std::filesystem::path& tablesDir);
    // Runs after each switch, with the new code.
    Event<const std::string&> onLanguageChanged;

    // The text in the current language; a key the language lacks in the section and the
    // default section is taken from English (one line per key, the first time), and one that
    // English lacks too logs one line (once) and comes back as the key itself.
    std::string Get(std::string_view key, std::string_view section = {}) const;
    // The same lookup (English too) without the log line: null when the key has no text.
    const std::string* Find(std::string_view key, std::string_view section = {}) const;
    // The sprite the current language shows for the key; the key itself when it has none.
    std::string GetSpriteKey(std::string_view key) const;
    // The languages that have a table, in code order.
    std::vector<std::string> languages() const;

    // Replaces {0}, {1}, ... with the arguments ("{{" and "}}" stand for braces). A text with
    // a malformed placeholder (unclosed, not a number, no such argument) logs one line and
    // comes back unchanged, so a bad translation still shows.
    template <typename... Args>
    static std::string Format(std::string_view text, const Args&... args) {
        const std::vector<std::string> arguments{fmt::format("{}", args)...};
        return FormatArguments(text, arguments);
    }
    static std::string FormatArguments(std::string_view text, std::span<const std::string> arguments);

private:
    const TextTable& Table(const std::string& language) const;
    const std::string* FindIn(const std::string& language, std::string_view key, std::string_view section) const;
    // True the first time for this language, section and key.
    bool FirstReport(std::string_view key, std::string_view section) const;

    std::filesystem::path tablesDir_;
    std::string language_;
    mutable std::map<std::string, TextTable, std::less<>> tables_;  // read on first use
    mutable std::set<std::string, std::less<>> reported_;          // "LANG\x1fsection\x1fkey" logged
};

}  // namespace engine
