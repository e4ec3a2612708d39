// Every localisation table of every language, as the game reads it: no damaged line, every
// English key present with the same placeholders, and every drag-letters word list made of
// words the language has a text for.

#include "engine/io/Log.h"
#include "engine/text/PoFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kTables = fs::path(LEARNAPP_SOURCE_CONTENT) / "loc";

// Every message logged while the table is read, whatever its kind, is appended to `problems`.
// Nothing is cleared first, so a caller can pass one vector for several files and check it once at
// the end.
engine::TextTable Read(const fs::path& file, std::vector<std::string>& problems) {
    const auto listening =
        engine::Log::Listen([&](engine::LogKind, std::string_view text) { problems.emplace_back(text); });
    return engine::ReadPoFile(file);
}

// The placeholders {0}, {1}, ... a text holds.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset ignores order but keeps repeats: "{1} of {0}" matches "{0} of {1}", while a text
    // using {0} twice does not match one using it once.
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        // A brace that is never closed ends the scan, and what was found before it still counts.
        if (close == std::string::npos) break;
        found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

std::vector<std::string> Languages() {
    std::vector<std::string> codes;
    for (const auto& entry : fs::directory_iterator(kTables))
        if (entry.path().extension() == ".po") codes.push_back(entry.path().stem().string());
    return codes;
}

// Looks in the named section first and then in the unnamed one. The result points into `table`, so
// the table must outlive it; null means neither section has the key.
const std::string* Text(const engine::TextTable& table, const std::string& section, const std::string& key) {
    for (const auto& s : {section, std::string()}) {
        const auto found = table.find(s);
        if (found == table.end()) continue;
        const auto text = found->second.find(key);
        if (text != found->second.end()) return &text->second;
    }
    return nullptr;
}

TEST(LocalisationTables, EveryLanguageHasEveryEnglishKeyWithItsPlaceholders) {
    std::vector<std::string> problems;
    const auto english = Read(kTables / "EN.po", problems);
    // With an empty English table the loops below would check nothing and the test would pass.
    ASSERT_FALSE(english.empty());
    const auto languages = Languages();
    EXPECT_GE(languages.size(), 4u);
    for (const auto& language : languages) {
        const auto table = Read(kTables / (language + ".po"), problems);
        for (const auto& [section, texts] : english)
            for (const auto& [key, text] : texts) {
                const auto* translated = Text(table, section, key);
                if (!translated) {
                    ADD_FAILURE() << language << ": no text for \"" << key << "\" (section \"" << section << "\")";
                    continue;
                }
                EXPECT_EQ(Placeholders(*translated), Placeholders(text))
                    << language << ": \"" << key << "\" is \"" << *translated << "\", English \"" << text << "\"";
            }
    }
    // The message is evaluated only on failure, so `front()` is never called on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(LocalisationTables, EveryDragLettersWordListHoldsWordsOfItsLanguage) {
    for (const auto& language : Languages()) {
        std::vector<std::string> problems;
        const auto table = Read(kTables / (language + ".po"), problems);
        for (const char* difficulty : {"Easy", "Medium", "Hard"}) {
            const std::string listKey = std::string("DragLetters_") + difficulty + "_Options";
            const auto* list = Text(table, "Letterloop", listKey);
            ASSERT_NE(list, nullptr) << language << " " << listKey;
            std::size_t words = 0;
            // `<=` lets an empty last word be seen. "CAT,DOG" has size 7: the words start at 0 and
            // 4, then start becomes 8 and the loop ends. "CAT," has size 4: start 4 gives an empty
            // word, which fails below, as does an empty list.
            for (std::size_t start = 0; start <= list->size();) {
                auto end = list->find(',', start);
                if (end == std::string::npos) end = list->size();
                const auto word = list->substr(start, end - start);
                start = end + 1;
                ASSERT_FALSE(word.empty()) << language << " " << listKey << ": an empty word in \"" << *list << "\"";
                ++words;
                // The word is looked up exactly as cut, so a blank after a comma would be part of
                // the key.
                const auto* text = Text(table, "Letterloop", word);
                ASSERT_NE(text, nullptr) << language << " " << listKey << ": no text for the word " << word;
                EXPECT_FALSE(text->empty());
            }
            EXPECT_GE(words, 3u) << language << " " << listKey;
        }
    }
}

}  // namespace
