/*
 * Checks what RemoteLogger posts when the engine logs: which kinds of line leave, how many at once
 * and per minute, and what text they carry. LogEndpoint is the receiving side and LoggerWorld the
 * sending side, joined by the remoteLogUrl setting, so the endpoint has to be built first. A
 * logged error takes its place among the posts in flight at once, and the answer or failure comes
 * back as a log line while frames are stepped. Tests for absence therefore step some frames before
 * they count.
 */
#include "services/RemoteLogger.h"

#include "engine/net/Web.h"
#include "engine/scene/Engine.h"
#include "tests/services/ServicesWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

using services::RemoteLogger;
using testing_support::ConfigWith;
using testing_support::LogCapture;
using testing_support::LoopbackServer;
using testing_support::StepFor;
using testing_support::StepUntil;
using testing_support::TestWorld;

namespace {

// The log endpoint: keeps every "Log" field it receives.
class LogEndpoint {
public:
    LogEndpoint() {
        // Runs on the server's side while the test steps frames, so it shares the mutex with the
        // readers; they return copies for the same reason.
        server.http.Post("/tobbulog.php", [this](const httplib::Request& request, httplib::Response& r) {
            std::lock_guard lock(mutex_);
            fields_.push_back(request.get_param_value("Log"));
            // Counts the parameters besides Log: a post with Log alone has size 1 and adds 0.
            otherFields_ += request.params.size() - 1;
            // The count is taken after the push under the same lock, so the third post is answered
            // with "stored 3".
            r.set_content("stored " + std::to_string(fields_.size()), "text/plain");
        });
        server.Start();
    }
    std::vector<std::string> fields() const {
        std::lock_guard lock(mutex_);
        return fields_;
    }
    std::size_t otherFields() const {
        std::lock_guard lock(mutex_);
        return otherFields_;
    }
    LoopbackServer server;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> fields_;
    std::size_t otherFields_ = 0;
};

struct LoggerWorld {
    explicit LoggerWorld(const std::string& url) : world(ConfigWith({{"remoteLogUrl", url}})) {
        logger = &world->CreateObject("RemoteLogger").AddComponent<RemoteLogger>();
    }
    TestWorld world;
    RemoteLogger* logger;
};

TEST(RemoteLogger, ErrorsAssertionsAndExceptionsArePostedOneRequestEachWarningsAndMessagesNot) {
    LogEndpoint endpoint;
    LoggerWorld w(endpoint.server.Url("/tobbulog.php"));
    LogCapture log;
    engine::LogMessage("a message");
    engine::LogWarning("a warning");
    engine::LogError("Sound clip pop not found");
    engine::Log::Write(engine::LogKind::Assertion, "an assertion");
    engine::Log::Write(engine::LogKind::Exception, "an exception");
    ASSERT_TRUE(StepUntil([&] { w.world.Frame(); }, [&] { return log.Count("Server response: stored") == 3; }));
    EXPECT_TRUE(log.Contains("Server response: stored 3"));
    // The three wanted answers are in; the extra time would let a wrongly posted message or
    // warning arrive before the fields are counted.
    StepFor(w.world, 100);
    auto fields = endpoint.fields();
    ASSERT_EQ(fields.size(), 3u);
    std::sort(fields.begin(), fields.end());  // the posts run side by side and arrive in any order
    // Capital S sorts before small a, and "an assertion" before "an exception", which fixes the
    // three places.
    EXPECT_TRUE(fields[0].starts_with("LogString: Sound clip pop not found StackTrace: ")) << fields[0];
    EXPECT_GT(fields[0].size(), std::string("LogString: Sound clip pop not found StackTrace: ").size());
    EXPECT_TRUE(fields[1].starts_with("LogString: an assertion StackTrace: "));
    EXPECT_TRUE(fields[2].starts_with("LogString: an exception StackTrace: "));
    EXPECT_EQ(endpoint.otherFields(), 0u);
    for (const auto& field : fields) EXPECT_EQ(field.find("/work/"), std::string::npos) << "no folder names leave";
}

TEST(RemoteLogger, AThousandErrorsInAFrameStayWithinTheCapAndTheDroppedAreCountedInOneLine) {
    LogEndpoint endpoint;
    LoggerWorld w(endpoint.server.Url("/tobbulog.php"));
    LogCapture log;
    for (int i = 0; i < 1000; ++i) engine::LogError("storm {}", i);
    // No frame has run since the first error, so the posts have not ended and the cap is still
    // full.
    EXPECT_EQ(w.logger->inFlight(), RemoteLogger::kMostInFlight);
    ASSERT_TRUE(StepUntil([&] { w.world.Frame(); }, [&] { return w.logger->inFlight() == 0; }));
    EXPECT_EQ(endpoint.fields().size(), std::size_t(RemoteLogger::kMostInFlight));
    EXPECT_FALSE(log.Contains("were not posted"));
    engine::LogError("after the storm");
    // The dropped errors are reported with the next error, not when the storm's posts end: 1000
    // logged less 4 posted leaves 996.
    EXPECT_EQ(log.Count("Remote log: 996 error reports were not posted (too many at once)"), 1u);
    // The per-minute cap: however the posts come, no more than it start in a minute.
    for (int round = 0; round < 20; ++round) {
        // Each round waits for free places and then logs five errors, of which four fit. With the
        // five posts before the loop that allows 5 + 20 x 4 = 85, so the final count can equal the
        // per-minute cap only while that cap is no higher than 85.
        StepUntil([&] { w.world.Frame(); }, [&] { return w.logger->inFlight() == 0; });
        for (int i = 0; i < 5; ++i) engine::LogError("round {} error {}", round, i);
    }
    StepUntil([&] { w.world.Frame(); }, [&] { return w.logger->inFlight() == 0; });
    EXPECT_EQ(endpoint.fields().size(), std::size_t(RemoteLogger::kMostPerMinute));
}

TEST(RemoteLogger, WithTheEndpointUnreachableEachErrorLeavesOneFailureLine) {
    LoggerWorld w("http://127.0.0.1:1/tobbulog.php");
    LogCapture log;
    engine::LogError("first");
    engine::LogError("second");
    ASSERT_TRUE(StepUntil([&] { w.world.Frame(); }, [&] { return w.logger->inFlight() == 0; }));
    StepFor(w.world, 100);
    // A folded repeat gets its own line when the log is flushed, and the count of four needs it:
    // two errors and two lines for the failures. A failure line that was itself posted would fail
    // again and add more, so the exact count also rules out that loop.
    engine::Log::Flush();
    // Two failure lines; when the second says exactly what the first did, the log folds it.
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[0], "first");
    EXPECT_EQ(log.lines()[1], "second");
    EXPECT_TRUE(log.lines()[2].starts_with("Post request to server failed, error: Couldn't connect")) << log.lines()[2];
    EXPECT_TRUE(log.lines()[3] == "... repeated 1 time" || log.lines()[3].starts_with("Post request to server failed, error: "))
        << log.lines()[3];
}

TEST(RemoteLogger, WithoutAnAddressNothingIsPosted) {
    LoggerWorld w("");
    engine::LogError("an error");
    w.world.Frames(3);
    EXPECT_EQ(w.logger->inFlight(), 0);
    EXPECT_EQ(w.world->web().sent(), 0u);
}

TEST(RemoteLogger, LinesOfOtherThreadsAreNotPosted) {
    LogEndpoint endpoint;
    LoggerWorld w(endpoint.server.Url("/tobbulog.php"));
    std::thread([] { engine::LogError("from a worker"); }).join();
    StepFor(w.world, 100);
    EXPECT_EQ(w.world->web().sent(), 0u);
}

}  // namespace

namespace {

// The device's folders stay on the device: the data folder, the content folder and the home
// folder are named by their placeholders in the posted text, whichever form the line has.
TEST(RemoteLogger, FolderNamesAreReplacedBeforeTheReportLeaves) {
    LogEndpoint endpoint;
    testing_support::TempDir home;
    const char* oldHome = std::getenv("HOME");
    // Copied, because the setenv below may invalidate the pointer from getenv.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);
    testing_support::TempDir contentDir;
    auto config = ConfigWith({{"remoteLogUrl", endpoint.server.Url("/tobbulog.php")}});
    config.contentRoot = contentDir.path();
    TestWorld world(std::move(config));
    world->CreateObject("RemoteLogger").AddComponent<RemoteLogger>();
    const auto data = world.dataDir();
    const auto content = contentDir.path();
    engine::LogError("Preferences file {} is damaged", (data / "prefs.json").string());
    engine::LogError("Sound clip {} not found", (content / "Audio/pop.wav").string());
    // The second path merely begins with the same letters as the home folder: with a home of
    // /tmp/h it is /tmp/hx/other, another folder, so it has to stay as it is.
    engine::LogError("Cannot read {} or {}", (home.path() / "notes.txt").string(), home.path().string() + "x/other");
    // Put back before a frame is stepped and before an assertion can leave the test. The home
    // folder must already be settled for these reports, since ~ is still expected in them.
    setenv("HOME", savedHome.c_str(), 1);
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return endpoint.fields().size() == 3; }));
    auto fields = endpoint.fields();
    std::sort(fields.begin(), fields.end());
    EXPECT_TRUE(fields[0].starts_with("LogString: Cannot read ~/notes.txt or " + home.path().string() + "x/other"))
        << "only whole folder names: " << fields[0];
    EXPECT_TRUE(fields[1].starts_with("LogString: Preferences file <data>/prefs.json is damaged")) << fields[1];
    EXPECT_TRUE(fields[2].starts_with("LogString: Sound clip <content>/Audio/pop.wav not found")) << fields[2];
    for (const auto& field : fields) EXPECT_EQ(field.find(data.string()), std::string::npos) << field;
}

// A junk answer of the endpoint is quoted by its start only.
TEST(RemoteLogger, OnlyTheStartOfTheServersAnswerIsLogged) {
    LoopbackServer server;
    // 1 << 20 is 1048576 bytes, the size the logged line has to name.
    const std::string junk(1 << 20, '\x01');
    server.http.Post("/tobbulog.php", [&](const httplib::Request&, httplib::Response& r) { r.set_content(junk, "text/plain"); });
    server.Start();
    LoggerWorld w(server.Url("/tobbulog.php"));
    LogCapture log;
    engine::LogError("Sound clip pop not found");
    ASSERT_TRUE(StepUntil([&] { w.world.Frame(); }, [&] { return log.Contains("Server response: "); }));
    for (const auto& line : log.lines())
        if (line.starts_with("Server response: ")) {
            EXPECT_LT(line.size(), 1000u);
            EXPECT_NE(line.find("... (1048576 bytes)"), std::string::npos) << line.substr(0, 100);
        }
}

}  // namespace
