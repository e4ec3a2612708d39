#pragma once
// Reads the localisation tables, gettext PO files as translators' tools write them:
//
//   # translator comment
//   msgctxt "Numberloop"          the section; an entry without one is in the default section
//   msgid "PARENTS"               the key
//   msgstr "Vanhemmille"          the text, continued on following "..." lines if long
//
// C escapes are decoded. Plural forms keep only their first form; fuzzy, obsolete (#~) and
// untranslated (empty msgstr) entries and the header entry (empty msgid) are left out, as
// gettext itself does. A damaged line costs that line only: a bad continued string is left out
// of its entry, a bad keyword line drops its entry (the key then falls back to English) and
// the next entry is read as usual. The file's problems are logged as one line; every entry
// that did parse is kept.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Texts by section, then by key; the default section is the empty name.
using TextTable = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

// Origin names the text in the log line (the file name).
TextTable ParsePo(std::string_view text, std::string_view origin);

// A missing or unreadable file gives an empty table and one log line.
TextTable ReadPoFile(const std::filesystem::path& file);

}  // namespace engine
