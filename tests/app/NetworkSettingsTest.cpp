// The network as the settings file sets it up: without one no build talks to the network
// (every outside address is empty); one that names the remote log sends it the error lines.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "content/Registry.h"
#include "engine/net/Network.h"
#include "engine/net/Web.h"
#include "engine/scene/Engine.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace {

// Runs builds headless and observes what they send. The first test plays each registered build
// without a settings file and expects the counters of requests, lookups and echoes to stay at
// zero. The second writes a settings file naming a loopback endpoint, logs a warning and an error,
// and steps the engine until a post arrives.
TEST(NoSettings, NoBuildSendsARequestOrLooksUpAName) {
    engine::Log::SetEcho(false);
    for (const auto& build : content::Builds()) {
        // Each build gets its own folder, declared before the app so that it outlives it.
        testing_support::TempDir dir;
        app::Options options;
        options.build = build;
        options.headless = true;
        options.autoplay = true;
        options.frames = 1800;  // half a minute of play, through the start screens into the game
        options.dataDir = dir / "data";
        app::App app(options, testing_support::ContentRoot());
        ASSERT_TRUE(app.Start()) << build;
        app::HeadlessFrontEnd frontEnd(app.engine());
        std::ostringstream out;
        app.Run(frontEnd, out);
        // Zero counters would also hold for a run that never advanced, so some frames must have
        // passed.
        EXPECT_GT(app.engine().frameCount(), 0u) << build;
        EXPECT_EQ(app.engine().web().sent(), 0u) << build;
        EXPECT_EQ(app.engine().network().lookups(), 0u) << build;
        EXPECT_EQ(app.engine().network().echoes(), 0u) << build;
    }
    engine::Log::SetEcho(true);
}

TEST(RemoteLogSetting, ASettingsFileNamingTheEndpointSendsItTheAppsErrorLines) {
    testing_support::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> received;
    server.http.Post("/tobbulog.php", [&](const httplib::Request& request, httplib::Response& r) {
        std::lock_guard lock(mutex);
        received.push_back(request.get_param_value("Log"));
        r.set_content("ok", "text/plain");
    });
    server.Start();
    testing_support::TempDir dir;
    std::ofstream(dir / "settings.json") << R"({"remoteLogUrl": ")" << server.Url("/tobbulog.php") << R"("})";
    app::Options options;
    options.build = "letters";
    options.headless = true;
    options.dataDir = dir / "data";
    options.settingsFile = dir / "settings.json";
    app::App app(options, testing_support::ContentRoot());
    ASSERT_TRUE(app.Start());
    app.engine().Step(1.0 / 60);
    engine::LogWarning("a warning stays here");
    engine::LogError("Sound clip nosuchclip not found");
    // Takes the lock just for one reading, leaving the handler free to append between steps.
    const auto got = [&] {
        std::lock_guard lock(mutex);
        return received.size();
    };
    ASSERT_TRUE(testing_support::StepUntil([&] { app.engine().Step(1.0 / 60); }, [&] { return got() > 0; }));
    std::lock_guard lock(mutex);
    // The warning was logged first, so a single entry that starts with the error's text shows that
    // no post for the warning came before it.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].starts_with("LogString: Sound clip nosuchclip not found StackTrace: ")) << received[0];
}

}  // namespace
