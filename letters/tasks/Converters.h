#pragma once
// Maps a shown letter to its asset name (the name of its sprite and voice clip) and back.
// Latin letters are their own asset names; the accented Nordic letters and the Cyrillic letters
// have short Latin names ("ä" -> "ae", "ж" -> "g1"). The mapping follows the current language
// of the running engine: Russian uses the Cyrillic table and lower-cases, every other language
// the Nordic table. Comparison ignores case for every alphabet.

#include <string>
#include <string_view>

namespace letters {

class Converters {
public:
    // Russian: the letter in lower case, then its file name when it is a Cyrillic letter.
    // Otherwise: the file name of a Nordic letter, or the letter unchanged.
    static std::string LetterToFilename(std::string_view letter);
    // Russian: the lower-case Cyrillic letter of a file name. Otherwise: the upper-case Nordic
    // letter. A name that matches nothing comes back unchanged.
    static std::string FilenameToLetter(std::string_view filename);

    // The same for an explicit language code (EN, FI, RU, ...).
    static std::string LetterToFilename(std::string_view letter, std::string_view language);
    static std::string FilenameToLetter(std::string_view filename, std::string_view language);

    static bool IsRussian(std::string_view language);
    // True when the running engine's current language is Russian.
    static bool CurrentLanguageIsRussian();
};

}  // namespace letters
