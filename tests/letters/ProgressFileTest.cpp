// The letters progress file "Letterloopconfig.xml": what the driver writes at first start, on
// pause, focus loss and quit, what it reads back, and every way reading or writing can fail.

#include "tests/letters/LettersWorld.h"

#include "letters/ProgressFile.h"
#include "tests/support/FullDisk.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace letters_tests {
namespace {

namespace fs = std::filesystem;
using letters::kProgressCounterAttributes;

// Follows the progress file through the driver's life. A test plants a file before its first call
// to driver() or StartGame(), which loads it or writes a new one, then changes the counters and
// sends pause, focus loss or quit to make the driver save. The results are read back by an XML
// parser of the tests' own, so reader and writer cannot agree on a mistake unnoticed. This table
// is the order in which attributes must be written; reading does not depend on it.
const char* const kWriteOrder[] = {
    "TotalScore",          "CompletedTaskAmount",        "TotalMistakeCount",     "LetterRecognitionScore",
    "LetterRecognitionCorrectAnswerCount", "LetterRecognitionMistakeCount", "SpellingScore",
    "SpellingCorrectAnswerCount", "SpellingMistakeCount", "MemoryGameScore", "MemoryGameCorrectAnswerCount",
    "MemoryGameMistakeCount", "PhonicMode", "AdditionalPlaytime",
};

// Binary mode keeps line ends as they are, so damaged files can be compared byte for byte. A file
// that cannot be opened gives an empty text.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The stream closes on return, so the whole text is in place before
// the driver looks for it.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// The file as a real XML parser sees it: attribute name -> value, in document order.
std::vector<std::pair<std::string, std::string>> Attributes(const fs::path& file) {
    pugi::xml_document document;
    const auto result = document.load_file(file.c_str());
    // EXPECT is used because ASSERT can only stand in a function returning void. A failed parse is
    // reported and the function still returns a list.
    EXPECT_TRUE(result) << result.description();
    std::vector<std::pair<std::string, std::string>> attributes;
    const auto root = document.child("Letterloop");
    EXPECT_TRUE(root);
    EXPECT_FALSE(root.first_child()) << "the root element is empty";
    for (auto a = root.first_attribute(); a; a = a.next_attribute()) attributes.emplace_back(a.name(), a.value());
    return attributes;
}

// An absent attribute gives a text that no expected value equals, so the comparison fails and
// shows the reason.
std::string Value(const fs::path& file, const char* name) {
    for (const auto& [n, v] : Attributes(file))
        if (n == name) return v;
    return "<missing>";
}

fs::path FileIn(const fs::path& folder) { return folder / "Letterloopconfig.xml"; }

std::string Document(const std::string& attributes) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Letterloop " + attributes + " />\n";
}

TEST(ProgressFile, FirstStartWritesZeroCountersInTheTablesOrder) {
    LettersWorld world;
    // Asking for the driver is enough to bring it up, and with no file in the folder it writes
    // one.
    world.driver();
    const auto file = FileIn(world.world.dataDir());
    ASSERT_TRUE(fs::exists(file));
    // rfind with position 0 looks only at the very start, so this checks that the text begins with
    // the declaration.
    EXPECT_EQ(ReadText(file).rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
    const auto attributes = Attributes(file);
    ASSERT_EQ(attributes.size(), std::size(kWriteOrder));
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        EXPECT_EQ(attributes[i].first, kWriteOrder[i]);
        // Truth values are written with a capital letter, "False", although reading takes any
        // case.
        const std::string expected = attributes[i].first == "PhonicMode" ? "False" : "0";
        EXPECT_EQ(attributes[i].second, expected) << attributes[i].first;
    }
}

TEST(ProgressFile, ReadsWhatIsPresentByNameInAnyOrder) {
    LettersWorld world;
    // Covers the loose forms in one go: spaces around a value, a plus sign, a negative count, a
    // lower-case truth value and an order unlike the written one.
    WriteText(FileIn(world.world.dataDir()),
              Document("PhonicMode=\" true \" SpellingMistakeCount=\" -3 \" TotalScore=\"+120\" AdditionalPlaytime=\"600\""));
    auto& driver = world.driver();
    EXPECT_EQ(driver.TotalScore, 120);
    EXPECT_EQ(driver.SpellingMistakeCount, -3);
    EXPECT_TRUE(driver.phonicMode());
    EXPECT_EQ(driver.AdditionalPlaytime, 600.0f);
    EXPECT_EQ(driver.CompletedTaskAmount, 0);
    EXPECT_EQ(driver.MemoryGameScore, 0);
}

TEST(ProgressFile, OnlyATotalScoreLeavesEverythingElseAtZero) {
    LettersWorld world;
    WriteText(FileIn(world.world.dataDir()), Document("TotalScore=\"120\""));
    auto& driver = world.driver();
    EXPECT_EQ(driver.TotalScore, 120);
    // Comparing the sum saves four lines, though a positive and a negative value could cancel out;
    // the file here holds neither.
    EXPECT_EQ(driver.TotalMistakeCount + driver.CompletedTaskAmount + driver.SpellingScore + driver.MemoryGameMistakeCount, 0);
    EXPECT_FALSE(driver.phonicMode());
}

TEST(ProgressFile, ADamagedValueKeepsWhatWasReadBeforeItAndRewritesTheFile) {
    LettersWorld world;
    const auto file = FileIn(world.world.dataDir());
    std::string attributes;
    // Each counter gets its place as its value, so a value landing in the wrong counter would
    // show. The spelling score is seventh and gets a word where 7 would stand.
    for (std::size_t i = 0; i < kProgressCounterAttributes.size(); ++i)
        attributes += std::string(kProgressCounterAttributes[i]) + "=\"" +
                      (kProgressCounterAttributes[i] == "SpellingScore" ? std::string("lots") : std::to_string(i + 1)) + "\" ";
    WriteText(file, Document(attributes + "PhonicMode=\"True\" AdditionalPlaytime=\"50\""));
    testing_support::LogCapture log;
    auto& driver = world.driver();
    EXPECT_EQ(log.Count("could not be loaded"), 1u);
    EXPECT_EQ(log.lines().size(), 1u) << "the failure is said once";
    // The same text as planted above, rebuilt to show that the copy was taken before the file was
    // written anew.
    const auto damaged = Document(attributes + "PhonicMode=\"True\" AdditionalPlaytime=\"50\"");
    EXPECT_EQ(ReadText(world.world.dataDir() / "Letterloopconfig.xml.bad.1"), damaged) << "nothing earned is lost for good";
    // The six attributes before the spelling score keep their values; the rest stay 0.
    EXPECT_EQ(driver.TotalScore, 1);
    EXPECT_EQ(driver.CompletedTaskAmount, 2);
    EXPECT_EQ(driver.TotalMistakeCount, 3);
    EXPECT_EQ(driver.LetterRecognitionScore, 4);
    EXPECT_EQ(driver.LetterRecognitionCorrectAnswerCount, 5);
    EXPECT_EQ(driver.LetterRecognitionMistakeCount, 6);
    EXPECT_EQ(driver.SpellingScore, 0);
    // The file held a readable 8 here, and a readable True and 50 further on. Reading stops at the
    // first bad value, so none of them is taken over.
    EXPECT_EQ(driver.SpellingCorrectAnswerCount, 0);
    EXPECT_EQ(driver.MemoryGameMistakeCount, 0);
    EXPECT_FALSE(driver.phonicMode());
    EXPECT_EQ(driver.AdditionalPlaytime, 0.0f);
    // The rewritten file holds what the driver now has: the six values read, then zeros.
    EXPECT_EQ(Value(file, "LetterRecognitionMistakeCount"), "6");
    EXPECT_EQ(Value(file, "SpellingScore"), "0");
    EXPECT_EQ(Value(file, "PhonicMode"), "False");
    // The game starts normally.
    world.StartGame(GameDifficulty::Easy);
    EXPECT_EQ(world.driver().taskListInUse().size(), 11u);
}

TEST(ProgressFile, UnreadableDocumentsAreRewrittenFromTheInitialValues) {
    const std::string damaged[] = {
        "<Letterloop TotalScore=\"5\"",                                         // not well-formed
        "<?xml version=\"1.0\"?><Numberloop TotalScore=\"5\" />",              // no Letterloop root
        "",                                                                     // empty file
        "<Letterloop TotalScore=\"5\" /><Letterloop TotalScore=\"9\" />",        // two top-level elements
        "<Letterloop TotalScore=\"5\" TotalScore=\"9\" />",                      // an attribute twice
        "junk<Letterloop TotalScore=\"5\" />",                                  // text before the root
        "<Letterloop TotalScore=\"5\" />\n<?xml version=\"1.0\"?>",             // a declaration after it
    };
    for (const auto& text : damaged) {
        // A new world for each text brings an empty data folder, so the kept copy gets the number
        // 1 every time.
        LettersWorld world;
        const auto file = FileIn(world.world.dataDir());
        WriteText(file, text);
        testing_support::LogCapture log;
        // All texts but the empty one carry a score of 5, so 0 shows that nothing was taken from a
        // document refused as a whole.
        EXPECT_EQ(world.driver().TotalScore, 0) << text;
        EXPECT_EQ(log.Count("could not be loaded"), 1u) << text;
        EXPECT_EQ(log.Count("kept as Letterloopconfig.xml.bad.1 and was rewritten"), 1u) << text;
        EXPECT_EQ(ReadText(world.world.dataDir() / "Letterloopconfig.xml.bad.1"), text) << "kept byte for byte";
        EXPECT_EQ(Value(file, "TotalScore"), "0") << text;
        EXPECT_EQ(Attributes(file).size(), std::size(kWriteOrder));
    }
}

TEST(ProgressFile, PlayTimeGrowsOnQuitButNotOnPauseOrFocusLoss) {
    LettersWorld world;
    WriteText(FileIn(world.world.dataDir()), Document("AdditionalPlaytime=\"600\" TotalScore=\"8\""));
    auto& driver = world.driver();
    world.world.Frame();  // the driver starts: its play time counts from here
    world.world.Seconds(45);
    // A changed score makes it visible that the pause really saved, since the play time is
    // expected to stay the same.
    driver.TotalScore = 9;
    world.engine().SendPause(true);
    EXPECT_EQ(Value(FileIn(world.world.dataDir()), "AdditionalPlaytime"), "600");
    EXPECT_EQ(Value(FileIn(world.world.dataDir()), "TotalScore"), "9");
    driver.TotalScore = 10;
    world.engine().SendFocus(false);
    EXPECT_EQ(Value(FileIn(world.world.dataDir()), "AdditionalPlaytime"), "600");
    EXPECT_EQ(Value(FileIn(world.world.dataDir()), "TotalScore"), "10");
    // The extra hundredth puts the total just past 90 s, so rounding down cannot end at 689: 600 +
    // 45 + 45 = 690.
    world.world.Seconds(45.01);
    world.engine().Quit();
    EXPECT_EQ(Value(FileIn(world.world.dataDir()), "AdditionalPlaytime"), "690");

    world.world.Restart();
    content::InstallTemplates(world.engine());
    // The restart replaces the running game, so the driver is fetched anew; the reference above
    // belongs to the one that has quit.
    EXPECT_EQ(letters::GameManager::Instance()->AdditionalPlaytime, 690.0f);
    EXPECT_EQ(letters::GameManager::Instance()->TotalScore, 10);
}

TEST(ProgressFile, APlayTimeAtTheTopOfTheRangeStaysThereInsteadOfWrappingAround) {
    LettersWorld world;
    const auto file = FileIn(world.world.dataDir());
    // 2147483647 is the largest 32-bit signed integer. A float cannot hold it and rounds it up to
    // 2147483648, so turning such a value back into an integer needs a limit even before the five
    // seconds are added.
    WriteText(file, Document("AdditionalPlaytime=\"2147483647\""));
    world.driver();
    world.world.Frame();
    world.world.Seconds(5);
    world.engine().SendPause(true);
    EXPECT_EQ(Value(file, "AdditionalPlaytime"), "2147483647");
    world.engine().Quit();
    EXPECT_EQ(Value(file, "AdditionalPlaytime"), "2147483647");
}

TEST(ProgressFile, CountersLoadedAtTheTopOfTheRangeStopThere) {
    LettersWorld world;
    const auto file = FileIn(world.world.dataDir());
    std::string attributes;
    for (const auto name : kProgressCounterAttributes) attributes += std::string(name) + "=\"2147483647\" ";
    WriteText(file, Document(attributes));
    world.StartGame(GameDifficulty::Easy);
    auto& driver = world.driver();
    // One wrong and one correct answer raise the mistakes, the scores and the solved tasks; the
    // direct call after them raises the count of correct answers. Each would pass the top of the
    // range by being raised at all.
    driver.taskListInUse().front()->OnWrongAnswer();
    driver.taskListInUse().front()->OnCorrectAnswer();
    driver.AddCorrectAnswer(LetterloopTaskType::WhichLetterTask, 1);
    EXPECT_EQ(driver.TotalScore, 2147483647);
    EXPECT_EQ(driver.TotalMistakeCount, 2147483647);
    EXPECT_EQ(driver.CompletedTaskAmount, 2147483647);
    EXPECT_EQ(driver.LetterRecognitionScore, 2147483647);
    EXPECT_EQ(driver.LetterRecognitionCorrectAnswerCount, 2147483647);
    EXPECT_EQ(driver.LetterRecognitionMistakeCount, 2147483647);
    // The round's score is not in the file and began at 0, so its 4 points prove that the answer
    // did score while the totals stood still.
    EXPECT_EQ(driver.RoundScore, 4);
    world.engine().SendPause(true);
    EXPECT_EQ(Value(file, "TotalScore"), "2147483647");
}

TEST(ProgressFile, ResetZeroesCountersAndPlayTimeButKeepsPhonicMode) {
    LettersWorld world;
    const auto file = FileIn(world.world.dataDir());
    WriteText(file, Document("TotalScore=\"70\" MemoryGameScore=\"12\" PhonicMode=\"True\" AdditionalPlaytime=\"300\""));
    auto& driver = world.driver();
    driver.RoundScore = 8;
    // Lets some play time pass, so that setting TimeAtStart to the present is a real change;
    // without it the seconds before the reset would be counted again at quit.
    world.world.Seconds(3);
    driver.RestartSave();
    EXPECT_EQ(driver.TimeAtStart, static_cast<float>(world.engine().time()));
    // Only the stored totals are cleared; the score of the round being played stays.
    EXPECT_EQ(driver.RoundScore, 8);
    for (const auto& [name, value] : Attributes(file)) {
        if (name == "PhonicMode") EXPECT_EQ(value, "True");
        else EXPECT_EQ(value, "0") << name;
    }
    fs::remove(file);
    driver.TotalScore = 4;
    driver.RestartSave();  // without a file: written all the same
    EXPECT_EQ(Value(file, "TotalScore"), "0");
}

TEST(ProgressFile, AFailedWriteLeavesTheOldFileWhole) {
    LettersWorld world;
    auto& driver = world.driver();
    driver.TotalScore = 5;
    // Saves the 5, so there is a complete older file for the failed write to spare.
    world.engine().SendPause(true);
    const auto file = FileIn(world.world.dataDir());
    const auto before = ReadText(file);
    driver.TotalScore = 6;
    testing_support::LogCapture log;
    {
        // Writes fail only while this object lives. The block ends it before the file is read and
        // before the quit saves again.
        testing_support::FullDisk full;
        world.engine().SendFocus(false);
    }
    EXPECT_EQ(log.Count("Letterloopconfig.xml"), 1u);
    EXPECT_EQ(ReadText(file), before);
    // The value in memory survives the failed save, which is what lets the next one store it.
    EXPECT_EQ(driver.TotalScore, 6);

    world.engine().Quit();
    EXPECT_EQ(Value(file, "TotalScore"), "6") << "the next save tries again";
}

TEST(ProgressFile, WhatIsNoRegularFileIsLeftAloneAndTheStartGoesOn) {
    for (const bool pipe : {true, false}) {
        LettersWorld world;
        const auto file = FileIn(world.world.dataDir());
        const auto other = world.world.dataDir() / "other.txt";
        WriteText(other, "the user's other file");
        // Opening a pipe for reading waits until someone writes to it, so the driver has to look
        // at the kind of file before opening it. A link is the other danger: following it would
        // read or overwrite the file it points to.
        if (pipe) ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else fs::create_symlink(other, file);
        testing_support::LogCapture log;
        auto& driver = world.driver();  // a pipe must not hold the start
        EXPECT_EQ(log.Count("is not read"), 1u);
        driver.TotalScore = 9;
        // Pause and quit both try to save, and neither may write through the link or put a regular
        // file in its place.
        world.engine().SendPause(true);
        world.engine().Quit();
        EXPECT_EQ(ReadText(other), "the user's other file");
        // symlink_status looks at the entry itself, not at a link's target.
        EXPECT_TRUE(pipe ? fs::is_fifo(fs::symlink_status(file)) : fs::is_symlink(file));
        EXPECT_FALSE(fs::exists(world.world.dataDir() / "Letterloopconfig.xml.bad.1"));
    }
}

TEST(ProgressFile, TextParsingAcceptsWhiteSpaceSignsAndAnyCaseOnly) {
    int n = 0;
    EXPECT_TRUE(letters::ParseProgressInteger(" -12 ", n));
    EXPECT_EQ(n, -12);
    EXPECT_TRUE(letters::ParseProgressInteger("+7", n));
    EXPECT_EQ(n, 7);
    // The whole text must be one decimal number that fits an int: 99999999999 is too large,
    // "12abc" has a rest, "+-1" has two signs, and separators and hexadecimal are refused.
    for (const char* bad : {"", " ", "1.5", "1,000", "12abc", "+-1", "99999999999", "0x10"})
        EXPECT_FALSE(letters::ParseProgressInteger(bad, n)) << bad;
    bool b = false;
    EXPECT_TRUE(letters::ParseProgressBool(" TRUE ", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(letters::ParseProgressBool("fAlse", b));
    EXPECT_FALSE(b);
    // Only the two words count as truth values, so neither "yes" nor "1" is accepted.
    EXPECT_FALSE(letters::ParseProgressBool("yes", b));
    EXPECT_FALSE(letters::ParseProgressBool("1", b));
}

}  // namespace
}  // namespace letters_tests
