// The options of a letters task: member counts, naming enumerations, the which-word initials,
// the text form, and draws that cannot be completed.

#include "tests/letters/LettersWorld.h"

#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace letters_tests {
namespace {

using letters::OptionList;
using T = LetterloopTaskType;
using D = GameDifficulty;

// The set drops order and repeats, so comparing its size with the list's own size reveals
// duplicates. The iterators come from two calls, which needs MemberList to return a reference to
// one list.
std::set<std::string> Members(const OptionList& list) { return {list.MemberList().begin(), list.MemberList().end()}; }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// One draw and the list size it must give. Both ends of the range belong to it: 1 to 3 offers
// three entries.
struct InvariantCase {
    T type;
    D difficulty;
    int min, max;
    std::size_t members;
};

TEST(OptionList, HoldsDistinctMembersOfTheTypesCountAndAsksOneOfThem) {
    LettersWorld world;
    // The size depends on type and difficulty together. Which-letter grows 3, 4, 5 with the
    // difficulty, touch-letter has 4 at both levels tried, and what-word has 3 until Hard makes it
    // 4.
    const InvariantCase cases[] = {
        {T::WhichLetterTask, D::Easy, 1, 25, 3},   {T::WhichLetterTask, D::Medium, 1, 25, 4},
        {T::WhichLetterTask, D::Hard, 1, 25, 5},   {T::TouchLetterTask, D::Easy, 1, 12, 4},
        {T::TouchLetterTask, D::Hard, 1, 12, 4},   {T::WhichWordTask, D::Medium, 1, 36, 4},
        {T::WhatWordTask, D::Medium, 1, 19, 3},    {T::WhatWordTask, D::Easy, 1, 19, 3},
        {T::WhatWordTask, D::Hard, 1, 19, 4},      {T::PhonicWhatWordTask, D::Hard, 1, 20, 3},
        {T::DragLettersTask, D::Medium, 1, 29, 3},
    };
    for (const auto& c : cases) {
        // Draws are random, so one good list proves little. Forty runs of each of the 11 cases
        // check 440 lists.
        for (int run = 0; run < 40; ++run) {
            OptionList list;
            list.Create(c.min, c.max, c.type, c.difficulty);
            SCOPED_TRACE(quarn::enums::ToString(c.type) + " " + quarn::enums::ToString(c.difficulty));
            EXPECT_EQ(list.ListType, c.type);
            EXPECT_EQ(list.ListDifficulty, c.difficulty);
            ASSERT_EQ(list.MemberList().size(), c.members);
            EXPECT_EQ(Members(list).size(), c.members) << "members repeat";
            EXPECT_TRUE(Contains(list.MemberList(), list.CorrectAnswer()));
            for (const auto& name : list.MemberList()) EXPECT_FALSE(name.empty());
        }
    }
}

TEST(OptionList, SmallRangesOfferExactlyTheirLettersInRandomOrder) {
    for (const std::string language : {"EN", "FI", "JA"}) {
        LettersWorld world(language);
        std::set<std::vector<std::string>> orders;
        std::set<std::string> asked;
        for (int run = 0; run < 30; ++run) {
            OptionList easy;
            // Three members from a range of three leave no choice of letters, so only the order
            // and the letter asked for can vary between runs.
            easy.Create(1, 3, T::WhichLetterTask, D::Easy);
            EXPECT_EQ(Members(easy), (std::set<std::string>{"A", "I", "E"})) << language;
            orders.insert(easy.MemberList());
            asked.insert(easy.CorrectAnswer());
            OptionList touch;
            touch.Create(1, 4, T::TouchLetterTask, D::Medium);
            EXPECT_EQ(Members(touch), (std::set<std::string>{"A", "I", "E", "O"})) << language;
        }
        // Three letters have six orders. More than two of them in 30 runs rules out a fixed order,
        // and the world's fixed seeds keep the outcome repeatable.
        EXPECT_GT(orders.size(), 2u) << "the members are shuffled";
        EXPECT_EQ(asked.size(), 3u) << "any member can be asked";
    }
}

TEST(OptionList, RussianNamesTheCyrillicLetterFiles) {
    LettersWorld world("RU");
    OptionList easy;
    easy.Create(1, 3, T::WhichLetterTask, D::Easy);
    EXPECT_EQ(Members(easy), (std::set<std::string>{"a1", "b1", "c1"}));
    OptionList touch;
    // The range includes both ends, so 23 to 26 is exactly the four letters a touch-letter task
    // needs.
    touch.Create(23, 26, T::TouchLetterTask, D::Easy);
    EXPECT_EQ(Members(touch), (std::set<std::string>{"w1", "x1", "y1", "z1"}));
}

TEST(OptionList, FinnishPhonicTouchLetterUsesThePhonicLettersOnly) {
    LettersWorld world("FI");
    // Phonic mode changes the table behind the same numbers. For 19 to 22 the touch-letter set
    // lacks C and reaches S, while a which-letter task in the same mode still draws from the
    // ordinary letters.
    world.driver().TogglePhonicMode();
    ASSERT_TRUE(world.driver().phonicMode());
    OptionList touch;
    touch.Create(19, 22, T::TouchLetterTask, D::Medium);
    EXPECT_EQ(Members(touch), (std::set<std::string>{"M", "R", "Q", "S"}));  // PhoneticFinnishLetters 19-22
    OptionList which;
    which.Create(19, 22, T::WhichLetterTask, D::Medium);
    EXPECT_EQ(Members(which), (std::set<std::string>{"C", "M", "R", "Q"}));  // Letters 19-22

    // Switching the mode back must restore the ordinary table for touch-letter too.
    world.driver().TogglePhonicMode();
    OptionList plain;
    plain.Create(19, 22, T::TouchLetterTask, D::Medium);
    EXPECT_EQ(Members(plain), (std::set<std::string>{"C", "M", "R", "Q"}));
}

TEST(OptionList, EnglishPhonicTouchLetterUsesTheWholeAlphabet) {
    LettersWorld world("EN");
    world.driver().TogglePhonicMode();
    ASSERT_TRUE(world.driver().phonicMode());
    // The capture is set up before the draw, so a count of 0 shows that the range was large enough
    // and the draw finished normally.
    testing_support::LogCapture log;
    OptionList touch;
    touch.Create(23, 26, T::TouchLetterTask, D::Medium);
    EXPECT_EQ(Members(touch), (std::set<std::string>{"S", "X", "Z", "W"}));  // Letters 23-26
    EXPECT_EQ(log.Count("OptionList:"), 0u);
}

// A content folder of its own whose English word texts start with few different letters.
class WordTexts {
public:
    // Writes a minimal translation file: the entry with the empty msgid is the PO header that
    // declares the charset, and each word follows under the "Letterloop" context that the lookups
    // use. The stream closes as the constructor returns, so the file is complete before an engine
    // reads it.
    explicit WordTexts(const std::vector<std::pair<std::string, std::string>>& words) {
        std::filesystem::create_directories(root_ / "loc");
        std::ofstream po(root_ / "loc" / "EN.po");
        po << "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
        for (const auto& [key, text] : words)
            po << "msgctxt \"Letterloop\"\nmsgid \"" << key << "\"\nmsgstr \"" << text << "\"\n\n";
    }
    // Points an engine at the temporary folder. The folder belongs to this object, so declare it
    // before the LettersWorld that uses it, and it will outlive that world.
    engine::EngineConfig config() const {
        engine::EngineConfig c;
        c.contentRoot = root_.path();
        return c;
    }

private:
    testing_support::TempDir root_;
};

// The initial is that of the translated text, not of the key. It takes one byte, which is enough
// for the plain ASCII words used here.
std::string Initial(engine::Engine& engine, const std::string& key) {
    return engine.localization().Get(key, "Letterloop").substr(0, 1);
}

TEST(OptionList, WhichWordListsNeverRepeatAnInitial) {
    // Every word starts with one of five letters, so most draws collide.
    std::vector<std::pair<std::string, std::string>> words;
    const std::string initials = "abcde";
    int i = 0;
    // Deals the five initials out in turn: words 1 and 6 both become "aword", word 2 becomes
    // "bword". A draw that looked only at the names would accept such pairs.
    for (const auto word : quarn::enums::Values<quarn::enums::WhichWordImages>())
        words.emplace_back(quarn::enums::ToString(word), std::string(1, initials[std::size_t(i++ % 5)]) + "word");
    WordTexts texts(words);
    LettersWorld world("EN", texts.config());
    for (int run = 0; run < 60; ++run) {
        OptionList list;
        list.Create(1, 36, T::WhichWordTask, D::Hard);
        ASSERT_EQ(list.MemberList().size(), 4u);
        std::set<std::string> seen;
        // Collecting initials instead of names makes two different words with the same first
        // letter count as one, so a size of 4 means that all four initials differ.
        for (const auto& name : list.MemberList()) seen.insert(Initial(world.engine(), name));
        EXPECT_EQ(seen.size(), 4u);
    }
}

TEST(OptionList, ADrawThatCannotFinishLogsOnceAndKeepsTheLongestList) {
    {
        // The block ends this world before the next is created, as both reach their driver through
        // the single GameManager instance.
        LettersWorld world;
        testing_support::LogCapture log;
        OptionList list;
        list.Create(1, 2, T::TouchLetterTask, D::Easy);  // four wanted, two exist
        // A draw that falls short still gives a usable list: the two letters that exist, one of
        // them asked for, and a single log entry however many attempts were made.
        EXPECT_EQ(Members(list), (std::set<std::string>{"A", "I"}));
        EXPECT_TRUE(Contains(list.MemberList(), list.CorrectAnswer()));
        EXPECT_EQ(log.Count("OptionList: range 1-2"), 1u);
    }
    {
        // Two initials only: a which-word list can hold two words.
        std::vector<std::pair<std::string, std::string>> words;
        int i = 0;
        // Alternates the texts, "yak" for the first word and "xylo" for the second, so the range
        // has plenty of words but only two initials.
        for (const auto word : quarn::enums::Values<quarn::enums::WhichWordImages>())
            words.emplace_back(quarn::enums::ToString(word), i++ % 2 ? "xylo" : "yak");
        WordTexts texts(words);
        LettersWorld world("EN", texts.config());
        testing_support::LogCapture log;
        OptionList list;
        list.Create(1, 36, T::WhichWordTask, D::Hard);
        // Hard asks for four words, but a third would repeat an initial, so the longest possible
        // list has two.
        EXPECT_EQ(list.MemberList().size(), 2u);
        EXPECT_NE(Initial(world.engine(), list.MemberList()[0]), Initial(world.engine(), list.MemberList()[1]));
        EXPECT_EQ(log.Count("OptionList: range 1-36"), 1u);
    }
}

// The difficulty passed in and the one the list reports are kept apart because they can differ: a
// which-word list asked for at Easy reports Hard.
struct TextCase {
    T type;
    D difficulty;
    std::string text;
    std::set<std::string> members;
    D listDifficulty;
};

TEST(OptionList, BuildsFromTextWithThePartsTheTypeTakes) {
    LettersWorld world;
    const TextCase cases[] = {
        {T::WhichLetterTask, D::Easy, "A,B,C,D,E", {"A", "B", "C"}, D::Easy},
        {T::WhichLetterTask, D::Medium, "A,B,C,D,E", {"A", "B", "C", "D"}, D::Medium},
        {T::WhichLetterTask, D::Hard, "A,B,C,D,E", {"A", "B", "C", "D", "E"}, D::Hard},
        {T::TouchLetterTask, D::Easy, "A,B,C,D,E", {"A", "B", "C", "D"}, D::Easy},
        {T::WhichWordTask, D::Easy, "COW,DOG,CAT,OWL", {"COW", "DOG", "CAT", "OWL"}, D::Hard},
        {T::WhatWordTask, D::Hard, "COW,DOG,CAT,OWL", {"COW", "DOG", "CAT", "OWL"}, D::Hard},
        {T::WhatWordTask, D::Medium, "COW,DOG,CAT,OWL", {"COW", "DOG", "CAT"}, D::Medium},
        {T::PhonicWhatWordTask, D::Hard, "COW,DOG,CAT,OWL", {"COW", "DOG", "CAT"}, D::Hard},
    };
    for (const auto& c : cases) {
        OptionList list;
        // This overload takes its members from the comma-separated text, using as many leading
        // parts as the type and difficulty need. "A,B,C,D,E" gives A, B and C for an Easy
        // which-letter task, and the rest is ignored.
        list.Create(c.text, c.type, c.difficulty);
        SCOPED_TRACE(quarn::enums::ToString(c.type) + " " + quarn::enums::ToString(c.difficulty));
        EXPECT_EQ(Members(list), c.members);
        // The set comparison above would miss a repeated member, so the length is checked too.
        EXPECT_EQ(list.MemberList().size(), c.members.size());
        EXPECT_EQ(list.ListDifficulty, c.listDifficulty);
        EXPECT_TRUE(Contains(list.MemberList(), list.CorrectAnswer()));
    }
    OptionList shortText;
    // Four members are wanted and the text has two, so the missing places are filled with empty
    // strings.
    shortText.Create("A,B", T::TouchLetterTask, D::Easy);
    auto members = shortText.MemberList();
    // Sorted because the order of the members is not fixed; empty strings come first. A vector is
    // compared here, since a set would merge the two empty entries into one.
    std::ranges::sort(members);
    EXPECT_EQ(members, (std::vector<std::string>{"", "", "A", "B"}));
}

}  // namespace
}  // namespace letters_tests
