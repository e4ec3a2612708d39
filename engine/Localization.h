#pragma once
// Localised texts and pictures. Each language has a table <tablesDir>/<LANG>.po (LANG the ISO
// code in upper case: EN, FI, SV_FI), read the first time the language is used. A text is
// found by key in a section ("Letterloop", "Numberloop") and otherwise in the default section.
// Localised sprites are the section "Sprites": key -> the sprite name the language shows.
//
//   auto title = localization.Get("PARENTS", "Numberloop");
//   auto line = Localization::Format(localization.Get("SCORE"), points, total);   // "{0} / {1}"

#include "engine/Event.h"
#include "engine/PoFile.h"

#include <filesystem>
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
    // nothing. The code is taken in upper case.
    void SetLanguage(std::string code);
    // Runs after each switch, with the new code.
    Event<const std::string&> onLanguageChanged;

    // The text in the current language; a key missing from the section and the default
    // section logs one line and comes back as the key itself.
    std::string Get(std::string_view key, std::string_view section = {}) const;
    // The same lookup without the log line: null when the key has no text.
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
    const TextTable& Table() const;

    std::filesystem::path tablesDir_;
    std::string language_;
    mutable std::map<std::string, TextTable, std::less<>> tables_;  // read on first use
};

}  // namespace engine
