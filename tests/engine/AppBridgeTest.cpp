// The bridge to the device's apps: the desktop form starts real programs as child processes,
// the stand-in follows what a test installs.

#include "engine/platform/AppBridge.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using engine::ProcessAppBridge;
using engine::StandInAppBridge;
using testing_support::TempDir;

TEST(ProcessAppBridge, StartsARegisteredProgramWithItsArgumentsAndNoShell) {
    TempDir dir;
    // touch creates one file for each path it is given, so finding both files afterwards proves
    // that the two arguments arrived separately and unsplit. The path with spaces comes first, so
    // a split there would leave its file missing.
    const auto marker = dir / "started";
    ProcessAppBridge bridge;
    // An argument a shell would expand or split reaches the program unchanged.
    const std::string odd = "two words; $HOME `id`";
    bridge.Register("org.example.touch", {"/usr/bin/touch", (dir / odd).string(), marker.string()});
    const auto intent = bridge.GetLaunchIntentForPackage("org.example.touch");
    ASSERT_TRUE(intent);
    ASSERT_TRUE(bridge.StartActivity(*intent));
    // Bounded far beyond a loaded machine's slowest start: only a hang reaches it.
    for (int i = 0; i < 3000 && bridge.runningChildren() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above ends either when no child is left or after 3000 waits of 10 ms, about 30 s.
    // This check tells the two endings apart.
    EXPECT_EQ(bridge.runningChildren(), 0u);
    EXPECT_FALSE(bridge.IsRunning("org.example.touch"));
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_TRUE(std::filesystem::exists(dir / odd));
}

TEST(ProcessAppBridge, AStartedAppRunsUntilItsProcessEnds) {
    TempDir dir;
    // With sh -c, the first argument after the script becomes $0. The path therefore reaches the
    // child as an argument and needs no quoting inside the script text.
    const auto release = dir / "release";
    ProcessAppBridge bridge;
    // The child waits for a file the test makes (at most a minute): it runs as long as the test wants.
    bridge.Register("org.example.wait", {"/bin/sh", "-c", "i=0; while [ ! -e \"$0\" ] && [ $i -lt 3000 ]; do sleep 0.02; i=$((i+1)); done",
                                         release.string()});
    bridge.Register("org.example.other", {"/bin/true"});
    EXPECT_FALSE(bridge.IsRunning("org.example.wait"));
    ASSERT_TRUE(bridge.StartActivity(*bridge.GetLaunchIntentForPackage("org.example.wait")));
    // This must hold as soon as StartActivity returns. The child cannot have ended yet, because
    // the file it waits for does not exist.
    EXPECT_TRUE(bridge.IsRunning("org.example.wait"));
    EXPECT_FALSE(bridge.IsRunning("org.example.other"));
    // The temporary stream closes at the end of this statement. The script only tests that the
    // file exists, so its contents do not matter.
    std::ofstream(release) << "go";
    for (int i = 0; i < 3000 && bridge.IsRunning("org.example.wait"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(bridge.IsRunning("org.example.wait"));
}

TEST(ProcessAppBridge, AnUnknownPackageOrAProgramThatCannotRunHasNoIntent) {
    TempDir dir;
    {
        // A file created through a stream gets no execute permission, so this lookup has to fail
        // on permission, unlike the missing program below.
        std::ofstream(dir / "not-executable") << "data";
    }
    ProcessAppBridge bridge;
    bridge.Register("org.example.data", {(dir / "not-executable").string()});
    bridge.Register("org.example.gone", {(dir / "missing").string()});
    EXPECT_FALSE(bridge.GetLaunchIntentForPackage("org.example.data"));
    EXPECT_FALSE(bridge.GetLaunchIntentForPackage("org.example.gone"));
    EXPECT_FALSE(bridge.GetLaunchIntentForPackage("org.example.unknown"));
}

TEST(ProcessAppBridge, AStartThatFailsReportsIt) {
    testing_support::LogCapture log;
    ProcessAppBridge bridge;
    // The intent is built by hand because a lookup would give none for a missing program. That way
    // the failure happens in the start itself. The next case has an empty command, so there is no
    // program to run at all.
    EXPECT_FALSE(bridge.StartActivity({"org.example.gone", {"/nonexistent/program"}}));
    EXPECT_FALSE(bridge.StartActivity({"org.example.empty", {}}));
    EXPECT_TRUE(log.Contains("org.example.gone did not start"));
}

TEST(StandInAppBridge, FollowsInstallsAndRemovalsAndRecordsStarts) {
    StandInAppBridge bridge;
    EXPECT_FALSE(bridge.GetLaunchIntentForPackage("a.b"));
    bridge.Install("a.b");
    const auto intent = bridge.GetLaunchIntentForPackage("a.b");
    ASSERT_TRUE(intent);
    EXPECT_TRUE(bridge.StartActivity(*intent));
    EXPECT_TRUE(bridge.IsRunning("a.b"));
    bridge.End("a.b");
    EXPECT_FALSE(bridge.IsRunning("a.b"));
    bridge.failStarts = true;
    EXPECT_FALSE(bridge.StartActivity(*intent));
    // The package is still installed here, so only the switch hides it. It is cleared again before
    // Remove, so that the last lookup fails because of the removal alone.
    bridge.failLookups = true;
    EXPECT_FALSE(bridge.GetLaunchIntentForPackage("a.b"));
    bridge.failLookups = false;
    bridge.Remove("a.b");
    EXPECT_FALSE(bridge.GetLaunchIntentForPackage("a.b"));
    // Two starts were tried but one is recorded: a failed start leaves no entry, and neither End
    // nor Remove erases an earlier one.
    EXPECT_EQ(bridge.started(), (std::vector<std::string>{"a.b"}));
}

}  // namespace
