// Localisation tables (gettext PO files on disk), lookups, language switches and Format.

#include "engine/text/Localization.h"
#include "engine/text/PoFile.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using engine::Localization;
using engine::ParsePo;
using engine::TextTable;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// A missing section and a missing key both give nullopt, so the result compares directly with a
// case that expects the entry to be left out.
std::optional<std::string> Text(const TextTable& table, const std::string& section, const std::string& key) {
    const auto s = table.find(section);
    if (s == table.end()) return std::nullopt;
    const auto k = s->second.find(key);
    return k == s->second.end() ? std::nullopt : std::optional(k->second);
}

// Adds up all sections, so an entry that landed in an unexpected section is noticed too.
std::size_t Count(const TextTable& table) {
    std::size_t n = 0;
    for (const auto& [section, texts] : table) n += texts.size();
    return n;
}

TEST(PoFile, EntriesAreReadAsTranslatorsToolsWriteThem) {
    struct Case {
        const char* label;
        std::string po;
        std::string section, key;
        std::optional<std::string> text;  // none: the entry is left out
    };
    // The expected values are what remains after decoding: adjacent quoted strings are joined
    // without a separator, \101 is octal for 65, "A", and \x42 is hexadecimal for 66, "B". Of the
    // plural forms only msgstr[0] is kept.
    const std::vector<Case> cases = {
        {"default section", "msgid \"PLAY\"\nmsgstr \"Play\"\n", "", "PLAY", "Play"},
        {"msgctxt is the section", "msgctxt \"Letterloop\"\nmsgid \"PLAY\"\nmsgstr \"Go\"\n", "Letterloop", "PLAY", "Go"},
        {"multi-line strings join", "msgid \"\"\n\"LONG\"\nmsgstr \"\"\n\"first \"\n\"second\"\n", "", "LONG", "first second"},
        {"escapes", "msgid \"E\"\nmsgstr \"a\\nb \\\"q\\\" back\\\\slash\\ttab\"\n", "", "E", "a\nb \"q\" back\\slash\ttab"},
        {"comments of every kind", "# translator\n#. extracted\n#: src/x.cpp:1\n#| msgid \"OLD\"\nmsgid \"C\"\nmsgstr \"c\"\n", "",
         "C", "c"},
        {"fuzzy entries are left out", "#, fuzzy\nmsgid \"F\"\nmsgstr \"guess\"\n", "", "F", std::nullopt},
        {"other flags are not fuzzy", "#, c-format\nmsgid \"G\"\nmsgstr \"kept\"\n", "", "G", "kept"},
        {"untranslated is left out", "msgid \"U\"\nmsgstr \"\"\n", "", "U", std::nullopt},
        {"obsolete is left out", "#~ msgid \"O\"\n#~ msgstr \"old\"\n", "", "O", std::nullopt},
        {"plural keeps its first form", "msgid \"P\"\nmsgid_plural \"Ps\"\nmsgstr[0] \"one\"\nmsgstr[1] \"many\"\n", "", "P",
         "one"},
        {"windows line ends", "msgid \"W\"\r\nmsgstr \"win\"\r\n", "", "W", "win"},
        {"byte-order mark", "\xEF\xBB\xBFmsgid \"B\"\nmsgstr \"bom\"\n", "", "B", "bom"},
        {"UTF-8 text", "msgid \"RU\"\nmsgstr \"Играть\"\n", "", "RU", "Играть"},
        {"octal and hex escapes", "msgid \"X\"\nmsgstr \"\\101\\x42\"\n", "", "X", "AB"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const auto table = ParsePo(c.po, "case.po");
        EXPECT_EQ(Text(table, c.section, c.key), c.text) << c.label;
        // Entries left out on purpose, such as fuzzy, untranslated and obsolete ones, are no
        // problem of the file, so they must not log anything.
        EXPECT_TRUE(log.lines().empty()) << c.label << ": " << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

// Without blank lines between entries, the next msgctxt, msgid or flag comment has to close the
// entry before it. The fuzzy mark must also end with "MAYBE", or the "Numberloop" text behind it
// would be lost.
TEST(PoFile, AFileWithHeaderAndEntriesBackToBackKeepsEveryText) {
    const auto table = ParsePo(R"(# Finnish texts
msgid ""
msgstr ""
"Language: fi\n"
"Content-Type: text/plain; charset=UTF-8\n"

msgid "PLAY"
msgstr "Pelaa"
#, fuzzy
msgid "MAYBE"
msgstr "Ehkä"
msgctxt "Numberloop"
msgid "PLAY"
msgstr "Aloita"
msgctxt "Letterloop"
msgid "PLAY"
msgstr "Leiki"
)",
                               "FI.po");
    // The three are "PLAY" in the default section, in "Numberloop" and in "Letterloop"; the same
    // key in different sections does not collide.
    EXPECT_EQ(Count(table), 3u) << "header and fuzzy entry left out";
    EXPECT_EQ(Text(table, "", "PLAY"), "Pelaa");
    EXPECT_EQ(Text(table, "Numberloop", "PLAY"), "Aloita");
    EXPECT_EQ(Text(table, "Letterloop", "PLAY"), "Leiki");
}

// A table saved in another encoding, or a stray byte in it: the text shows U+FFFD where the
// byte was, with one line for the file, and nothing downstream meets a byte that is not UTF-8.
TEST(PoFile, TextsThatAreNotUtf8ShowReplacementCharacters) {
    LogCapture log;
    // The \xff and \xe4 are raw bytes in the file, while K\\xfe is an escape that the parser
    // itself turns into a byte. Replacement therefore has to come after the escapes are decoded,
    // and it applies to keys as well: the lookup below needs the U+FFFD.
    const auto table = ParsePo("msgid \"GOOD\"\nmsgstr \"ok\"\n\nmsgid \"PLAY\"\nmsgstr \"Pelaa\xff\"\n\n"
                               "msgctxt \"Numberloop\"\nmsgid \"K\\xfe\"\nmsgstr \"s\xe4\"\n",
                               "FI.po");
    EXPECT_EQ(Text(table, "", "GOOD"), "ok");
    EXPECT_EQ(Text(table, "", "PLAY"), "Pelaa\xef\xbf\xbd");
    EXPECT_EQ(Text(table, "Numberloop", "K\xef\xbf\xbd"), "s\xef\xbf\xbd");
    // Three strings are damaged, in two entries, but the file gets a single line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("is not UTF-8"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("FI.po"), std::string::npos) << log.lines()[0];
}

TEST(PoFile, DamagedEntriesAreSkippedWithOneLineForTheFile) {
    LogCapture log;
    const auto table = ParsePo(R"(msgid "GOOD1"
msgstr "one"

msgid "BROKEN"
msgstr "no closing quote

msgid "GOOD2"
msgstr "two"

msgid "NOTEXT"

msgid "BADESCAPE"
msgstr "\q"
"ignored continuation"

weird "keyword"
msgid "GOOD3"
msgstr "three"
msgid "GOOD3"
msgstr "again"
)",
                               "EN.po");
    EXPECT_EQ(Text(table, "", "GOOD1"), "one");
    EXPECT_EQ(Text(table, "", "GOOD2"), "two");
    EXPECT_EQ(Text(table, "", "GOOD3"), "three") << "the first text of a key stands";
    EXPECT_EQ(Count(table), 3u);
    ASSERT_EQ(log.lines().size(), 1u);
    // Only the first problem is described, with its line in the table; the others are just
    // counted, so a badly damaged file cannot flood the log.
    EXPECT_EQ(log.lines()[0], "Localization table EN.po: line 5: unterminated string (and 4 more problems); kept 3 texts");
}

// Gives each test fresh EN and FI tables in a temporary folder. FI has no "SCORE" and no
// "Letterloop" section, and the fallback tests depend on these gaps.
class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        Write("EN.po", R"(msgid "PLAY"
msgstr "Play"

msgid "SCORE"
msgstr "{0} of {1}"

msgctxt "Letterloop"
msgid "PLAY"
msgstr "Ride the train"

msgctxt "Sprites"
msgid "logo"
msgstr "logo_en"
)");
        Write("FI.po", R"(msgid "PLAY"
msgstr "Pelaa"

msgctxt "Sprites"
msgid "logo"
msgstr "logo_fi"
)");
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk when the call returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(tables / name) << text; }

    TempDir tables;
    // Built before the constructor body writes the tables, so these tests need the files to be
    // read later than construction; loading them in the constructor would find an empty folder. It
    // must also stay below tables, whose path it takes.
    Localization localization{tables.path(), "en"};
};

TEST_F(LocalizationTest, ASectionFallsBackToTheDefaultSection) {
    EXPECT_EQ(localization.language(), "EN");
    EXPECT_EQ(localization.Get("PLAY"), "Play");
    EXPECT_EQ(localization.Get("PLAY", "Letterloop"), "Ride the train");
    // No "Numberloop" section exists here, and "Letterloop" exists but lacks "SCORE"; both cases
    // end in the default section.
    EXPECT_EQ(localization.Get("PLAY", "Numberloop"), "Play");
    EXPECT_EQ(localization.Get("SCORE", "Letterloop"), "{0} of {1}");
    // Find answers a miss with null, where Get gives back the key.
    EXPECT_EQ(localization.Find("NOPE", "Letterloop"), nullptr);
}

TEST_F(LocalizationTest, AMissingKeyLogsOneLineAndComesBackAsTheKey) {
    LogCapture log;
    EXPECT_EQ(localization.Get("GIFT_TRAIN", "Letterloop"), "GIFT_TRAIN");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "Localization: no EN text for key \"GIFT_TRAIN\" in section \"Letterloop\" or the default section");
}

TEST_F(LocalizationTest, ALanguageSwitchTellsTheListenersOnce) {
    std::vector<std::string> heard;
    localization.onLanguageChanged.AddListener([&](const std::string& code) { heard.push_back(code); });
    localization.SetLanguage("fi");
    // The code is put in capitals before it is compared, so "fi" and "FI" are the same language
    // and the second call is no change.
    localization.SetLanguage("FI");
    EXPECT_EQ(heard, (std::vector<std::string>{"FI"}));
    // The section fallback comes before the language fallback: the default Finnish text wins over
    // the English "Ride the train" of this very section.
    EXPECT_EQ(localization.Get("PLAY", "Letterloop"), "Pelaa");
    EXPECT_EQ(localization.GetSpriteKey("logo"), "logo_fi");

    localization.SetLanguage("EN");
    EXPECT_EQ(heard, (std::vector<std::string>{"FI", "EN"}));
    EXPECT_EQ(localization.GetSpriteKey("logo"), "logo_en");
    EXPECT_EQ(localization.GetSpriteKey("mascot"), "mascot") << "a key without a localised sprite is its own name";
    // These are the names of the PO files in the folder, without their extension.
    EXPECT_EQ(localization.languages(), (std::vector<std::string>{"EN", "FI"}));
}

TEST_F(LocalizationTest, OnlyALanguageOfTheContentIsTaken) {
    // Starting from FI tells "the language stays" apart from "falls back to English", which would
    // look the same from EN.
    localization.SetLanguage("FI");
    for (const char* code : {"JA", "../../x", "e n", "", "FI/../EN", "TOOLONGCODE"}) {
        LogCapture log;
        EXPECT_FALSE(localization.SetLanguage(code)) << code;
        EXPECT_EQ(log.Count("is not a language of the content (EN, FI); the language stays FI"), 1u) << code;
        EXPECT_EQ(localization.language(), "FI");
    }
    EXPECT_TRUE(localization.SetLanguage("en"));
    LogCapture log;
    // At the start there is no earlier language to stay with, so an unknown code leads to EN here,
    // while SetLanguage keeps the current one.
    Localization started(tables.path(), "../EN");
    EXPECT_EQ(started.language(), "EN") << "an unknown start language starts in English";
    EXPECT_EQ(log.Count("starting in EN"), 1u);
}

TEST_F(LocalizationTest, AKeyALanguageLacksShowsTheEnglishTextLoggedOnce) {
    // Rewritten before the switch, so FI is read with "PLAY" as its only text.
    Write("FI.po", "msgid \"PLAY\"\nmsgstr \"Pelaa\"\n");
    localization.SetLanguage("FI");
    LogCapture log;
    EXPECT_EQ(localization.Get("SCORE", "Letterloop"), "{0} of {1}");
    EXPECT_EQ(localization.Get("SCORE", "Letterloop"), "{0} of {1}");
    EXPECT_EQ(localization.Get("PLAY"), "Pelaa");
    // Two lookups of "SCORE" give one line, and "PLAY", which FI has, gives none.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no FI text for key \"SCORE\""), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("the English text is shown"), std::string::npos) << log.lines()[0];
    // Find uses the English fallback too, so a null from it means that neither language has the
    // key.
    EXPECT_NE(localization.Find("SCORE", "Letterloop"), nullptr);
    // In neither language: the key itself comes back, and again the second lookup adds no line.
    EXPECT_EQ(localization.Get("NOWHERE"), "NOWHERE");
    EXPECT_EQ(localization.Get("NOWHERE"), "NOWHERE");
    EXPECT_EQ(log.Count("no FI text for key \"NOWHERE\""), 1u);
}

TEST(Localization, TheEngineReadsTheTablesOfItsContentFolder) {
    TempDir content;
    std::filesystem::create_directories(content / "loc");
    // The tables are expected in the "loc" folder below the content root, one file per language
    // code.
    std::ofstream(content / "loc/RU.po") << "msgid \"PLAY\"\nmsgstr \"Играть\"\n";
    engine::EngineConfig config;
    config.contentRoot = content.path();
    config.language = "RU";
    TestWorld world(config);
    EXPECT_EQ(world->localization().Get("PLAY", "Numberloop"), "Играть");
}

// A number picks its argument by position from 0, in any order and as often as wanted. Doubled
// braces stand for single ones, so "{{0}}" comes out as "{0}" and uses no argument.
TEST(LocalizationFormat, PlaceholdersAreFilledFromTheArguments) {
    EXPECT_EQ(Localization::Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Localization::Format("{1} before {0}, {0} again", "a", "b"), "b before a, a again");
    EXPECT_EQ(Localization::Format("{{0}} is shown as {0}", 1.5), "{0} is shown as 1.5");
    EXPECT_EQ(Localization::Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Localization::Format("{0}", std::string("Tobbu")), "Tobbu");
}

TEST(LocalizationFormat, AMalformedPlaceholderLogsOneLineAndTheTextShowsAsItIs) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Two arguments are passed, so 0 and 1 are valid and {2} is the first number past them. The
    // long row of nines does not fit in 64 bits and has to be reported as too large, not wrap
    // round to a valid number.
    const Case cases[] = {
        {"Score {0", "is never closed"},
        {"Score {x}", "\"{x}\" is not an argument number"},
        {"Score {}", "\"{}\" is not an argument number"},
        {"Score {-1}", "is not an argument number"},
        {"Score {2}", "\"{2}\" but only 2 arguments"},
        {"Score {99999999999999999999999}", "but only 2 arguments"},
        {"Score 5}", "a '}' without its '{'"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The text comes back whole, with nothing filled in, so a faulty translation still shows
        // something on screen.
        EXPECT_EQ(Localization::Format(c.text, 1, 2), c.text);
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_NE(log.lines()[0].find(c.problem), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
