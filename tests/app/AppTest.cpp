// The app set up from its options and run with the headless front end, on real files.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using testing_support::TempDir;

// Starts the app from a set of options, runs it with the headless front end and checks the exit
// code, the frame count, the log, the dumped tree and the engine's state. The fixture keeps
// scripts, settings and data in a temporary folder, and its Run leaves the app alive so that a
// test can read it afterwards. Where something has to be added between Start and the run, the test
// takes those steps itself. The last test compares several starts by the seed each one logged and
// the number its generator draws next.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AppRun : public testing::Test {
protected:
    AppRun() {
        engine::Log::SetEcho(false);
        options.build = "demo";
        options.headless = true;
        // Not created here: one test checks that the run makes it.
        options.dataDir = dir / "data";
    }
    ~AppRun() override { engine::Log::SetEcho(true); }

    std::filesystem::path WriteScript(const std::string& text) {
        const auto file = dir / "test.script";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the app reads it. The name is fixed, and a second script in the same test would replace
        // the first.
        std::ofstream(file) << text;
        return file;
    }
    // Sets the app up from the options and runs it; the exit code.
    int Run() {
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        if (!app->Start()) return -1;
        app::HeadlessFrontEnd frontEnd(app->engine());
        return app->Run(frontEnd, out);
    }

    TempDir dir;
    app::Options options;
    std::unique_ptr<app::App> app;
    std::ostringstream out;
};

TEST_F(AppRun, AFailingScriptEndsTheRunWithOneAndTheLogFileSaysWhere) {
    // One tap makes the label read 1, so the second line fails and the 100 frames after it are
    // never run.
    options.script = WriteScript("tap TapButton\nexpect text Taps \"2\"\nframes 100\n");
    options.logFile = dir / "run.log";
    options.dumpTree = true;
    EXPECT_EQ(Run(), 1);
    EXPECT_LT(app->engine().frameCount(), 100u) << "no step after the failing one";
    EXPECT_TRUE(app->engine().quitting());
    const auto log = ReadFile(options.logFile);
    EXPECT_NE(log.find("[error] script:2: expect text Taps \"2\": saw \"1\"\n"), std::string::npos) << log;
    // The tree is dumped all the same, to see what the script met.
    const auto tree = nlohmann::json::parse(out.str());
    // The label is found by its name among the children of the first root object, so its place in
    // the list does not matter. The parse above takes the whole stream, so the dump must be the
    // only thing written to it.
    const auto& children = tree["objects"][0]["children"];
    const auto taps = std::find_if(children.begin(), children.end(), [](const auto& c) { return c["name"] == "Taps"; });
    ASSERT_NE(taps, children.end());
    EXPECT_EQ((*taps)["text"], "1");
}

TEST_F(AppRun, APassingScriptStartsOnScreenZeroAndFramesFollowIt) {
    options.script = WriteScript("expect shown TapButton\nframes 10\n");
    options.frames = 5;
    EXPECT_EQ(Run(), 0);
    // That makes 16: the expect step takes no frame of its own.
    EXPECT_EQ(app->engine().frameCount(), 1u + 10 + 5) << "one frame brings screen 0 up";
    EXPECT_TRUE(app->log().Find("passed (2 steps)"));
}

// Quits the app in the given frame, as a game does at its end.
struct QuitAt : engine::Component {
    std::uint64_t frame = 0;
    void Update() override {
        // The count already includes the frame being updated, so a quit at 700 leaves the final
        // count at 700 and not 701.
        if (engine().frameCount() == frame) engine().Quit();
    }
};

// A run ends at its frame limit or at the quit, whichever comes first: 900 frames end at 700, and
// 3 frames end at 3 even with autoplay. A limit of 0 runs no frame at all and is not the same as
// no limit. Without a limit, autoplay goes on until the quit and an undriven run stops after
// kIdleHeadlessFrames, which must not exceed 700 for the first case to hold.
TEST_F(AppRun, HowLongTheRunLasts) {
    struct Case {
        std::optional<long> frames;
        bool autoplay;
        std::uint64_t expected;
    };
    // The app quits by itself in frame 700.
    const std::vector<Case> cases = {{std::nullopt, false, app::kIdleHeadlessFrames},
                                     {std::nullopt, true, 700},
                                     {3, false, 3},
                                     {3, true, 3},
                                     {0, false, 0},
                                     {900, false, 700}};
    for (const auto& c : cases) {
        options.frames = c.frames;
        options.autoplay = c.autoplay;
        // Built by hand and not through Run, because the quitter needs a started engine and must
        // be in place before the first frame.
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        ASSERT_TRUE(app->Start());
        auto& quitter = app->engine().CreateObject("Quitter");
        app->engine().DontDestroyOnLoad(&quitter);  // screen 0 replaces the roots
        quitter.AddComponent<QuitAt>().frame = 700;
        app::HeadlessFrontEnd frontEnd(app->engine());
        EXPECT_EQ(app->Run(frontEnd, out), 0);
        EXPECT_EQ(app->engine().frameCount(), c.expected) << c.frames.value_or(-1) << (c.autoplay ? " autoplay" : "");
        app.reset();
    }
}

TEST_F(AppRun, AnUnreadableScriptFailsWithOneLine) {
    options.script = dir / "missing.script";
    // The 1 comes from the app's own run; a failed Start would have given -1. The script is
    // refused before any frame is made.
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(app->log().Find(fmt::format("script: {}: the script cannot be read", options.script.string())));
    EXPECT_EQ(app->engine().frameCount(), 0u);
}

TEST_F(AppRun, TheOptionsReachTheEngineAndTheSettings) {
    std::ofstream(dir / "settings.txt") << "analyticsUrl=http://127.0.0.1:9/\n";
    options.settingsFile = dir / "settings.txt";
    options.seed = 42;
    options.width = 1280;
    options.height = 720;
    options.language = "FI";
    options.deviceId = "tablet-7";
    options.frames = 1;
    options.screenshot = dir / "shot.png";
    EXPECT_EQ(Run(), 0);
    auto& engine = app->engine();
    EXPECT_EQ(engine.screenWidth(), 1280);
    EXPECT_EQ(engine.screenHeight(), 720);
    EXPECT_EQ(engine.localization().language(), "FI");
    EXPECT_EQ(engine.deviceId(), "tablet-7");
    EXPECT_EQ(engine.config().dataDir, options.dataDir);
    EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));
    EXPECT_EQ(app->settings().Get("analyticsUrl"), "http://127.0.0.1:9/");
    // Both generators must give the same next number, so this holds only while the single frame
    // has drawn nothing from the engine's.
    engine::Random fresh(42);
    EXPECT_EQ(engine.random().Range(0, 1000000), fresh.Range(0, 1000000));
    // Asking for a screenshot without a window is no error: the run still ends with 0, the log
    // mentions it and no file appears.
    EXPECT_TRUE(app->log().Find("No screenshot"));
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}

TEST_F(AppRun, ABuildWithoutScreensStartsTheDemo) {
    options.build = "nosuchbuild";
    options.frames = 1;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(app->build(), "demo");
    EXPECT_TRUE(app->log().Find("The nosuchbuild build has no screens yet; starting the demo"));
}

}  // namespace

namespace {

// The seed a run logged, from its one "Seed N" line.
std::uint64_t LoggedSeed(const app::App& app, std::string_view how) {
    std::uint64_t seed = 0;
    int lines = 0;
    for (const auto& line : app.log().lines()) {
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a prefix test.
        if (line.text.rfind("Seed ", 0) != 0) continue;
        ++lines;
        EXPECT_NE(line.text.find(how), std::string::npos) << line.text;
        // Skips the five characters of "Seed "; stoull stops at the first character that is not a
        // digit, so words after the number do no harm.
        seed = std::stoull(line.text.substr(5));
    }
    EXPECT_EQ(lines, 1) << "the seed in one line";
    return seed;
}

TEST_F(AppRun, WithoutASeedEveryStartPlaysAnotherGameAndLogsTheSeedThatReplaysIt) {
    options.frames = 1;
    std::vector<std::uint64_t> seeds;
    std::vector<int> draws;
    for (int run = 0; run < 3; ++run) {
        ASSERT_EQ(Run(), 0);
        seeds.push_back(LoggedSeed(*app, "--seed"));
        // Drawn from a wide range, so that two different seeds are very unlikely to give the same
        // number.
        draws.push_back(app->engine().random().Range(0, 1000000000));
        app.reset();
    }
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(seeds[1], seeds[2]);
    EXPECT_NE(draws[0], draws[1]) << "the first round differs between starts";

    // The draw is again taken after one frame, so it equals the first run's only if the seed and
    // the number of draws before it are the same.
    options.seed = seeds[0];
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(LoggedSeed(*app, "(given)"), seeds[0]);
    EXPECT_EQ(app->engine().random().Range(0, 1000000000), draws[0]) << "--seed N replays the run";
}

}  // namespace
