// tools/clips.sh, the build step that makes one script's clips: it remakes only the clips of
// changed lines, removes those of deleted lines, and fails naming the script line at fault.

#include "engine/audio/WavHeader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the real clip script through the shell on small scripts written to a temporary folder, then
// judges it by its exit status, its error text and the files it leaves. The fixture holds the
// paths that Run passes on, so a test picks another script by changing script_ before the call.
// Output and state stay in place between runs of one test, which is what lets a second run show
// what was remade, kept or removed.
const fs::path kTool = LEARNAPP_CLIPS_TOOL;

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ClipGenerator : public ::testing::Test {
protected:
    // Runs the tool on the script; returns its exit status, its error output in errors_.
    int Run(const std::string& kind, const std::string& language = "") {
        // Expands to: bash 'tool' voice 'dir/EN.tsv' 'dir/EN' 'dir/state' EN, with the error
        // output sent to dir/errors. The single quotes let paths hold spaces, but not a single
        // quote.
        const auto command = "bash '" + kTool.string() + "' " + kind + " '" + script_.string() + "' '" +
                             out_.string() + "' '" + (dir_ / "state").string() + "' " + language + " >/dev/null 2>'" +
                             (dir_ / "errors").string() + "'";
        // On POSIX this is a wait status, where an exit code of 1 appears as 256, so callers
        // compare it only with zero.
        const int status = std::system(command.c_str());
        errors_ = Read(dir_ / "errors");
        return status;
    }

    // A clip counts when its header can be read and tells of mono, 16-bit sound longer than
    // nothing. A file holding just the text "kept" does not pass.
    bool IsClip(const fs::path& file) {
        std::string problem;
        const auto header = engine::ReadWavHeader(file, problem);
        return header && header->length() > 0 && header->channels == 1 && header->bitsPerSample == 16;
    }

    // Must stay the first member: members are initialised in the order of declaration, and the
    // paths below are built from this one.
    testing_support::TempDir dir_;
    fs::path script_ = dir_ / "EN.tsv";
    fs::path out_ = dir_ / "EN";
    fs::path stamp_ = dir_ / "state.stamp";
    std::string errors_;
};

TEST_F(ClipGenerator, RemakesOnlyChangedLinesAndRemovesDeletedOnes) {
    Write(script_, "# greetings\nhello\tHello!\n\nbye\tGood bye.\r\nsoon\tSee you soon.\n");
    ASSERT_EQ(Run("voice", "EN"), 0) << errors_;
    for (const char* clip : {"hello_EN.wav", "bye_EN.wav", "soon_EN.wav"}) EXPECT_TRUE(IsClip(out_ / clip)) << clip;
    EXPECT_TRUE(fs::exists(stamp_));

    // Marked clips that come back unmarked were made again.
    for (const char* clip : {"hello_EN.wav", "bye_EN.wav", "soon_EN.wav"}) Write(out_ / clip, "kept");
    // Against the first script, hello is unchanged, bye has new words, new is added and soon is
    // gone, so one run covers all four outcomes.
    Write(script_, "# greetings\nhello\tHello!\n\nbye\tBye bye.\r\nnew\tA new line.\n");
    ASSERT_EQ(Run("voice", "EN"), 0) << errors_;
    EXPECT_EQ(Read(out_ / "hello_EN.wav"), "kept");
    EXPECT_TRUE(IsClip(out_ / "bye_EN.wav"));
    EXPECT_TRUE(IsClip(out_ / "new_EN.wav"));
    EXPECT_FALSE(fs::exists(out_ / "soon_EN.wav"));

    // A clip file that went is made again though its line did not change.
    fs::remove(out_ / "hello_EN.wav");
    ASSERT_EQ(Run("voice", "EN"), 0) << errors_;
    EXPECT_TRUE(IsClip(out_ / "hello_EN.wav"));
}

TEST_F(ClipGenerator, SoundLinesAreSynthesisedAndABadOneFailsNamingItsLine) {
    script_ = dir_ / "SFX.tsv";
    Write(script_, "right\tsynth 0.3 sine 660:990 fade 0 0.3 0.1\nwrong\tsynth 0.2 nosuchwave 200\n");
    EXPECT_NE(Run("sound"), 0);
    // The bad line is the second of the script, and the message must give the script's full path
    // along with it.
    EXPECT_NE(errors_.find(script_.string() + ":2: clip 'wrong'"), std::string::npos) << errors_;
    // A bad line does not cost the good one its clip, though the run as a whole fails.
    EXPECT_TRUE(IsClip(out_ / "right.wav"));
    EXPECT_FALSE(fs::exists(out_ / "wrong.wav"));
    EXPECT_FALSE(fs::exists(stamp_)) << "a failed run must leave the build to run it again";

    Write(script_, "right\tsynth 0.3 sine 660:990 fade 0 0.3 0.1\nwrong\tsynth 0.2 square 200\n");
    ASSERT_EQ(Run("sound"), 0) << errors_;
    EXPECT_TRUE(IsClip(out_ / "wrong.wav"));
    EXPECT_TRUE(fs::exists(stamp_));
}

TEST_F(ClipGenerator, ScriptMistakesFailNamingFileAndLine) {
    struct Case {
        std::string script, language, expected;
    } cases[] = {
        {"hello\tHello!\nno tab here\n", "EN", ":2: expected 'name<TAB>...'"},
        {"hello\tHello!\n\nempty\t  \n", "EN", ":3: clip 'empty' has nothing after its tab"},
        {"a/b\tSlash.\n", "EN", ":1: 'a/b' cannot be a file name"},
        {"hello\tHello!\n", "XX", "espeak-ng has no voice 'xx' for language XX"},
        {"# 日本 in a comment\nkana\tにほん\nkanji\t日本\n", "JA", ":3: the text has kanji"},
        {"O\too\nao\truotsalainen oo\no\truotsalainen oo\n", "FI", ":3: clip 'o' is also line 1 ('O')"},
        {"hello\tHello!\nhello\tHello again!\n", "EN", ":2: clip 'hello' is also line 1"},
        {"стул\tстул\nСТУЛ\tстул\n", "RU", ":2: clip 'СТУЛ' is also line 1 ('стул')"},
        {"ph_A\t[['a]]\nph_R\t[[r:]]\n", "EN", ":2: clip 'ph_R' ([[r:]]) was not made: is silent"},
        {"ph_A\t[['a]]\nph_M\t[[m:]]\n", "EN", ":2: clip 'ph_M' ([[m:]]) was not made: holds its sound for 0.03 s only"},
    };
    for (const auto& test : cases) {
        Write(script_, test.script);
        // Run replaces errors_ each time, so the text searched next belongs to this case alone.
        EXPECT_NE(Run("voice", test.language), 0) << test.script;
        EXPECT_NE(errors_.find(test.expected), std::string::npos) << "expected '" << test.expected << "' in: " << errors_;
    }
}

// Gated loudness in dBFS, as the tool measures it.
double Loudness(const fs::path& clip) {
    const std::string command = "bash '" + kTool.string() + "' measure '" + clip.string() + "'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[128] = {};
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    std::istringstream fields(out);
    double peak = 0, loudness = 0;
    // The tool prints the peak first and the loudness second. If it cannot be started or prints
    // anything else, -1000 comes back, far enough from -20 to fail the caller's check.
    return fields >> peak >> loudness ? loudness : -1000;
}

TEST_F(ClipGenerator, VoiceClipsComeOutEquallyLoud) {
    // espeak-ng speaks a held "fff" about 25 dB quieter than a word, and "Hello" louder than the
    // target; both come out within 1.5 dB of -20 dBFS.
    Write(script_, "word\tHello there!\nfff\t[[f:]]\nmmm\t[[m:m:]]\n");
    ASSERT_EQ(Run("voice", "EN"), 0) << errors_;
    for (const char* clip : {"word_EN.wav", "fff_EN.wav", "mmm_EN.wav"}) {
        ASSERT_TRUE(IsClip(out_ / clip)) << clip;
        // Anything from -21.5 to -18.5 dBFS passes.
        EXPECT_NEAR(Loudness(out_ / clip), -20, 1.5) << clip;
    }
}

TEST_F(ClipGenerator, ASilentSoundFailsNamingItsLine) {
    script_ = dir_ / "SFX.tsv";
    // Both lines are valid recipes; the second has its volume at 0, so only the resulting sound
    // can give it away.
    Write(script_, "beep\tsynth 0.2 sine 440\nhush\tsynth 0.2 sine 440 vol 0\n");
    EXPECT_NE(Run("sound"), 0);
    EXPECT_NE(errors_.find(":2: clip 'hush' (synth 0.2 sine 440 vol 0) was not made: is silent"), std::string::npos)
        << errors_;
    EXPECT_TRUE(IsClip(out_ / "beep.wav"));
    EXPECT_FALSE(fs::exists(out_ / "hush.wav"));
}

}  // namespace
