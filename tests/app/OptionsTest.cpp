/*
 * Checks the command line from words to options, along with the texts a user sees when it is wrong
 * or asks for help. ParseOptions returns the options, or nothing and a message in its error
 * argument. The build's name is checked apart from that, by UnknownBuild, against a list of builds
 * handed to it. The parsing tests are tables, so a new option needs a row for its good form, one
 * for its bad form, and its name in the usage test.
 */
#include "app/Options.h"
#include "content/Registry.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using app::Options;

// One command line without the program's name, and a check that is true when the parsed options
// are right.
struct Case {
    std::vector<std::string> arguments;
    std::function<bool(const Options&)> holds;
};

TEST(Options, EveryOptionIsReadIntoItsField) {
    // The first row fixes the defaults. There the language is EN with languageGiven false, while
    // an explicit --lang sets the flag, so a default can be told from a choice. The seed row uses
    // 2^64 - 1, the largest unsigned 64-bit value, which a signed parse could not hold. A language
    // code keeps its case: ja stays ja.
    const std::vector<Case> cases = {
        {{}, [](const Options& o) { return o.build == "letters" && !o.headless && !o.frames && !o.seed &&
                                            o.width == 1920 && o.height == 1080 && o.language == "EN" && !o.languageGiven &&
                                            o.script.empty() && !o.version; }},
        {{"demo"}, [](const Options& o) { return o.build == "demo"; }},
        {{"demo", "--headless", "--frames", "100"}, [](const Options& o) { return o.headless && o.frames == 100; }},
        {{"--frames", "0"}, [](const Options& o) { return o.frames == 0; }},
        {{"--seed", "18446744073709551615"}, [](const Options& o) { return o.seed == 18446744073709551615ull; }},
        {{"--data-dir", "/tmp/x"}, [](const Options& o) { return o.dataDir == "/tmp/x"; }},
        {{"--lang", "FI"}, [](const Options& o) { return o.language == "FI" && o.languageGiven; }},
        {{"--size", "1280x720"}, [](const Options& o) { return o.width == 1280 && o.height == 720; }},
        {{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }},
        {{"--script", "a.script", "--dump-tree"}, [](const Options& o) { return o.script == "a.script" && o.dumpTree; }},
        {{"--screenshot", "s.png", "--log", "l.txt"}, [](const Options& o) { return o.screenshot == "s.png" && o.logFile == "l.txt"; }},
        {{"--settings", "s.json", "--device-id", "tablet-7"},
         [](const Options& o) { return o.settingsFile == "s.json" && o.deviceId == "tablet-7"; }},
        {{"--autoplay", "--mistakes", "0.25"}, [](const Options& o) { return o.autoplay && o.mistakes == 0.25; }},
        {{"--mistakes", "1"}, [](const Options& o) { return o.mistakes == 1; }},
        {{"--games", "3"}, [](const Options& o) { return o.games == 3; }},
        {{"--help"}, [](const Options& o) { return o.help; }},
        {{"--version"}, [](const Options& o) { return o.version; }},
        // A value after '=' is the same as the next word; only the first '=' splits.
        {{"numbers", "--frames=120", "--lang=ja", "--seed=7"},
         [](const Options& o) { return o.build == "numbers" && o.frames == 120 && o.language == "ja" && o.seed == 7u; }},
        {{"--settings=a=b.txt", "--data-dir=/tmp/x"},
         [](const Options& o) { return o.settingsFile == "a=b.txt" && o.dataDir == "/tmp/x"; }},
        {{"--size=800x600", "--mistakes=0.5", "--renderer=software"},
         [](const Options& o) { return o.width == 800 && o.height == 600 && o.mistakes == 0.5 && o.renderer == "software"; }},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto options = app::ParseOptions(c.arguments, error);
        const auto words = testing::PrintToString(c.arguments);
        // Stops the test here because the next check dereferences the options.
        ASSERT_TRUE(options) << words << ": " << error;
        EXPECT_TRUE(c.holds(*options)) << words;
        // A successful parse must leave the message empty.
        EXPECT_TRUE(error.empty()) << words;
    }
}

TEST(Options, BadOptionsAreRefusedWithAMessageNamingThem) {
    // A message names the option, quotes the bad value and ends with the right way to write it. A
    // missing value and an empty one differ: "--frames" alone needs a value, while "--frames=" has
    // one that is not a count. The word after an option is taken as its value even with a dash, as
    // -5 shows. The nan row matters because nan is neither below 0 nor above 1, so a test for
    // those two alone would let it through.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value: write --frames N or --frames=N"},
        {{"--frames", "ten"}, "--frames wants a count of frames, not 'ten': write --frames N or --frames=N"},
        {{"--frames", "-5"}, "--frames wants a count of frames, not '-5': write --frames N or --frames=N"},
        {{"--frames="}, "--frames wants a count of frames, not '': write --frames N or --frames=N"},
        {{"--seed", "1.5"}, "--seed wants a whole number, not '1.5': write --seed N or --seed=N"},
        {{"--size", "1280"}, "--size wants WIDTHxHEIGHT, not '1280': write --size WxH or --size=WxH"},
        {{"--size", "0x720"}, "--size wants WIDTHxHEIGHT, not '0x720': write --size WxH or --size=WxH"},
        {{"--mistakes", "1.5"}, "--mistakes wants a share from 0 to 1, not '1.5': write --mistakes P or --mistakes=P"},
        {{"--mistakes", "nan"}, "--mistakes wants a share from 0 to 1, not 'nan': write --mistakes P or --mistakes=P"},
        {{"--games", "0"}, "--games wants a count of games, 1 or more, not '0': write --games N or --games=N"},
        {{"--script"}, "--script needs a value: write --script FILE or --script=FILE"},
        {{"--lang", ""}, "--lang wants a language code (letters and _), not '': write --lang CODE or --lang=CODE"},
        {{"--headless=yes"}, "--headless takes no value: write --headless alone"},
        {{"--bogus"}, "unknown option '--bogus': learnapp --help lists the options"},
        {{"--bogus=1"}, "unknown option '--bogus': learnapp --help lists the options"},
        {{"--headless", "demo"}, "unexpected word 'demo': the build comes first (learnapp BUILD [OPTIONS])"},
    };
    for (const auto& [arguments, message] : cases) {
        // A fresh string for each row, so the text compared below can only come from this parse.
        std::string error;
        EXPECT_FALSE(app::ParseOptions(arguments, error)) << testing::PrintToString(arguments);
        EXPECT_EQ(error, message);
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(Options, AnUnknownBuildIsRefusedWithTheContentsBuilds) {
    Options options;
    // The loop below asks in another order than this list, so a build's place in it must not
    // matter. An empty answer means the build is known.
    const std::vector<std::string> builds = {"demo", "launcher", "letters", "numbers"};
    for (const char* build : {"letters", "numbers", "launcher", "demo"}) {
        options.build = build;
        EXPECT_EQ(app::UnknownBuild(options, builds), "") << build;
    }
    options.build = "lettres";
    // The message repeats the builds in the order they were handed in.
    EXPECT_EQ(app::UnknownBuild(options, builds),
              "unknown build 'lettres': write one of demo, launcher, letters, numbers as the first word");
}

TEST(Options, UsageListsEveryBuildOfTheContentAndTheExitCodes) {
    const auto usage = app::Usage();
    // The names come from the content registry, so a build added there must appear in the usage
    // too.
    for (const auto& build : content::Builds())
        EXPECT_NE(usage.find(build), std::string::npos) << build;
    // The mark has to agree with the build that ParseOptions picks when no word is given.
    EXPECT_NE(usage.find("letters (default)"), std::string::npos);
    EXPECT_NE(usage.find("launcher"), std::string::npos) << "the launcher is a build of the content";
    // The leading spaces and the gap after each exit code are part of the match, so a change of
    // the usage's layout fails here as well.
    for (const char* line : {"Exit status:", "  0   the run went as asked", "  1   a script step failed",
                             "  2   a command-line error", "--version", "F11", "Ctrl+Q"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    EXPECT_TRUE(app::VersionLine().starts_with("learnapp ")) << app::VersionLine();
}

TEST(Options, UsageNamesEveryOptionAndTheDemoFrameLimit) {
    const auto usage = app::Usage();
    // This list is kept by hand: an option added to the parser is not checked until its name is
    // put here. The search finds the name anywhere in the text, not just at the start of a line.
    for (const char* option : {"--headless", "--frames", "--seed", "--data-dir", "--lang", "--size", "--fullscreen",
                               "--script", "--dump-tree", "--screenshot", "--log", "--settings", "--device-id",
                               "--autoplay", "--mistakes", "--games", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // The number is built from the constant itself, so the usage text and the real limit cannot
    // drift apart unnoticed.
    EXPECT_NE(usage.find(std::to_string(app::kIdleHeadlessFrames) + " frames"), std::string::npos);
}

}  // namespace
