/*
 * Checks how command line words become an Options value, what is said when they are refused, and
 * that the usage text keeps up. Accepted and refused command lines sit in two tables that go
 * through the same ParseOptions call, which returns a result or fills in an error message. A new
 * option needs a row in the tables and its name in the usage test's list.
 */
#include "app/Options.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using app::Options;

// A command line and a test of the parsed result. Each row checks only the fields it is about, so
// a changed default breaks the first row and not all of them.
struct Case {
    std::vector<std::string> arguments;
    std::function<bool(const Options&)> holds;
};

TEST(Options, EveryOptionIsReadIntoItsField) {
    // The first row has no arguments and so fixes the defaults. Others sit on the edge of what is
    // allowed: 0 frames, the largest unsigned 64-bit seed (2^64 - 1) and a mistakes share of
    // exactly 1. The share 0.25 has an exact binary form, so comparing it with == is sound.
    const std::vector<Case> cases = {
        {{}, [](const Options& o) { return o.build == "letters" && !o.headless && !o.frames && !o.seed &&
                                            o.width == 1920 && o.height == 1080 && o.language == "EN" && o.script.empty(); }},
        {{"demo"}, [](const Options& o) { return o.build == "demo"; }},
        {{"demo", "--headless", "--frames", "100"}, [](const Options& o) { return o.headless && o.frames == 100; }},
        {{"--frames", "0"}, [](const Options& o) { return o.frames == 0; }},
        {{"--seed", "18446744073709551615"}, [](const Options& o) { return o.seed == 18446744073709551615ull; }},
        {{"--data-dir", "/tmp/x"}, [](const Options& o) { return o.dataDir == "/tmp/x"; }},
        {{"--lang", "FI"}, [](const Options& o) { return o.language == "FI"; }},
        {{"--size", "1280x720"}, [](const Options& o) { return o.width == 1280 && o.height == 720; }},
        {{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }},
        {{"--script", "a.script", "--dump-tree"}, [](const Options& o) { return o.script == "a.script" && o.dumpTree; }},
        {{"--screenshot", "s.png", "--log", "l.txt"}, [](const Options& o) { return o.screenshot == "s.png" && o.logFile == "l.txt"; }},
        {{"--settings", "s.json", "--device-id", "tablet-7"},
         [](const Options& o) { return o.settingsFile == "s.json" && o.deviceId == "tablet-7"; }},
        {{"--autoplay", "--mistakes", "0.25"}, [](const Options& o) { return o.autoplay && o.mistakes == 0.25; }},
        {{"--mistakes", "1"}, [](const Options& o) { return o.mistakes == 1; }},
        {{"--help"}, [](const Options& o) { return o.help; }},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so the check that a successful parse leaves no message cannot be
        // upset by an earlier row.
        std::string error;
        const auto options = app::ParseOptions(c.arguments, error);
        const auto words = testing::PrintToString(c.arguments);
        // Has to be an ASSERT, as the next line dereferences the result.
        ASSERT_TRUE(options) << words << ": " << error;
        EXPECT_TRUE(c.holds(*options)) << words;
        EXPECT_TRUE(error.empty()) << words;
    }
}

TEST(Options, BadOptionsAreRefusedWithAMessageNamingThem) {
    // A missing value and a bad value give different messages, as the first two rows show for
    // --frames. "0x720" has the right form but a width of 0. "nan" needs its own row because every
    // ordered comparison with it is false, so a plain test for below 0 or above 1 would let it
    // through. "demo" is a valid build, but only as the first word.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames wants a count of frames, not 'ten'"},
        {{"--frames", "-5"}, "--frames wants a count of frames, not '-5'"},
        {{"--seed", "1.5"}, "--seed wants a whole number, not '1.5'"},
        {{"--size", "1280"}, "--size wants WIDTHxHEIGHT, not '1280'"},
        {{"--size", "0x720"}, "--size wants WIDTHxHEIGHT, not '0x720'"},
        {{"--mistakes", "1.5"}, "--mistakes wants a share from 0 to 1, not '1.5'"},
        {{"--mistakes", "nan"}, "--mistakes wants a share from 0 to 1, not 'nan'"},
        {{"--script"}, "--script needs a value"},
        {{"--lang", ""}, "--lang wants a language code (letters and _), not ''"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "demo"}, "unexpected word 'demo' (the build comes first)"},
    };
    for (const auto& [arguments, message] : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseOptions(arguments, error)) << testing::PrintToString(arguments);
        // The whole message is compared, so any change to its wording must be made in the table as
        // well.
        EXPECT_EQ(error, message);
    }
}

TEST(Options, UsageNamesEveryOptionAndTheDemoFrameLimit) {
    const auto usage = app::Usage();
    // This list is kept by hand: an option missing from it can be absent from the usage text
    // without failing the test.
    for (const char* option : {"--headless", "--frames", "--seed", "--data-dir", "--lang", "--size", "--fullscreen",
                               "--script", "--dump-tree", "--screenshot", "--log", "--settings", "--device-id",
                               "--autoplay", "--mistakes", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // Built from the constant, so the usage text must state the limit the program really has, even
    // after the number changes.
    EXPECT_NE(usage.find(std::to_string(app::kIdleHeadlessFrames) + " frames"), std::string::npos);
}

}  // namespace
