// Script files as editors and mistakes leave them: a byte order mark, CRLF line ends, an empty
// or missing file, numbers too large for any step. Each loads as written or fails with a clear
// line before anything runs; none hangs or crashes.

#include "app/Script.h"
#include "tests/app/ScriptWorld.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Scripts go in byte for byte: some are written to a temporary folder and read back with
// Script::Load, others go as text to Script::Parse, directly or through ScriptWorld::Run, which
// runs the steps once the text parses. A refused script leaves its reason in a ScriptFailure, and
// the tests compare the whole message. Where a line is at fault the message names its number, and
// where the file itself is at fault it names the path.
std::filesystem::path Write(const testing_support::TempDir& dir, const std::string& name, std::string_view text) {
    const auto file = dir / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

TEST(ScriptFile, AByteOrderMarkAndCrlfLineEndsReadAsTheEditorShowsThem) {
    testing_support::TempDir dir;
    const auto file = Write(dir, "windows.script", "\xEF\xBB\xBF" "seed 7\r\nexpect text Title \"Hello!\"\r\n# done\r\n");
    app::ScriptFailure failure;
    const auto script = app::Script::Load(file, failure);
    ASSERT_TRUE(script) << failure.Message();
    // The `# done` line counts for nothing, so two steps come from three lines.
    ASSERT_EQ(script->steps().size(), 2u);
    EXPECT_EQ(script->steps()[0].kind, app::ScriptStep::Kind::Seed);
    EXPECT_EQ(script->steps()[0].whole, 7u);
    EXPECT_EQ(script->steps()[1].arguments, (std::vector<std::string>{"Title", "Hello!"}));

    testing_support::ScriptWorld world;
    // Run takes text, so this covers the mark without a file. The literal is in two pieces because
    // a hex escape takes every hex digit after it: written as one, the `e` of `expect` would join
    // `\xBF`.
    EXPECT_FALSE(world.Run("\xEF\xBB\xBF" "expect text Title \"Hello!\"\r\n"));
}

TEST(ScriptFile, AFileWithNoStepsOrNoneAtAllFails) {
    testing_support::TempDir dir;
    // Only the first two files are written. The third path is left without a file, and the fourth
    // is the temporary folder itself.
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {Write(dir, "empty.script", ""), "the script has no steps"},
        {Write(dir, "comments.script", "\xEF\xBB\xBF# only a comment\r\n\r\n"), "the script has no steps"},
        {dir / "missing.script", "the script cannot be read"},
        {dir.path(), "the script cannot be read (it is a folder)"},
    };
    for (const auto& [file, saw] : cases) {
        app::ScriptFailure failure;
        EXPECT_FALSE(app::Script::Load(file, failure)) << file;
        EXPECT_EQ(failure.Message(), "script: " + file.string() + ": " + saw);
    }
}

TEST(ScriptFile, APipeInPlaceOfTheScriptIsRefusedWithoutWaitingOnIt) {
    testing_support::TempDir dir;
    const auto pipe = dir / "pipe.script";
    // Opening a pipe to read normally blocks until someone opens it to write, and nobody does
    // here. A loader that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    app::ScriptFailure failure;
    EXPECT_FALSE(app::Script::Load(pipe, failure));
    EXPECT_EQ(failure.Message(), "script: " + pipe.string() + ": the script cannot be read (it is not a regular file)");
}

TEST(ScriptFile, NumbersBeyondWhatAStepCanTakeFailBeforeAnyStepRuns) {
    // 18446744073709551615 is 2^64 - 1, so it is read as a count and then refused by the limit;
    // one more no longer fits 64 bits and is not a count at all. Likewise 1e300 is a number but
    // too long a wait, while nan and inf are not accepted as numbers.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap TapButton\nwait-until shown Nowhere 1e300\n",
         "script:2: wait-until shown Nowhere 1e300: 1e+300 s is longer than the longest wait (3600 s)"},
        {"tap TapButton\nwait 3600.5\n", "script:2: wait 3600.5: 3600.5 s is longer than the longest wait (3600 s)"},
        {"tap TapButton\nframes 18446744073709551615\n",
         "script:2: frames 18446744073709551615: 18446744073709551615 frames are more than the most a step takes "
         "(216000)"},
        {"tap TapButton\nframes 18446744073709551616\n",
         "script:2: frames 18446744073709551616: '18446744073709551616' is not a count of frames"},
        {"tap TapButton\nseed 18446744073709551616\n",
         "script:2: seed 18446744073709551616: '18446744073709551616' is not a whole number"},
        {"tap TapButton\nwait nan\n", "script:2: wait nan: 'nan' is not a number of seconds"},
        {"tap TapButton\nwait-until hidden Taps inf\n", "script:2: wait-until hidden Taps inf: 'inf' is not a number of seconds"},
    };
    for (const auto& [script, message] : cases) {
        testing_support::ScriptWorld world;
        const auto failure = world.Run(script);
        ASSERT_TRUE(failure) << script;
        EXPECT_EQ(failure->Message(), message);
    }
}

TEST(ScriptFile, TheLongestStepsStillParseAndASeedKeepsEveryDigit) {
    app::ScriptFailure failure;
    // Parse alone builds the steps, so nothing waits out the hour.
    const auto script = app::Script::Parse("wait 3600\nframes 216000\nseed 18446744073709551615\nseed 9007199254740993\n", failure);
    ASSERT_TRUE(script) << failure.Message();
    EXPECT_EQ(script->steps()[0].number, 3600);
    EXPECT_EQ(script->steps()[1].whole, 216000u);
    EXPECT_EQ(script->steps()[2].whole, 18446744073709551615u);
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992; a seed read by
    // way of a double would fail here.
    EXPECT_EQ(script->steps()[3].whole, 9007199254740993u);
}

}  // namespace
