/*
 * Drives FirebaseHandler through its start, the first remote-config fetch, messaging and
 * analytics, and judges it by log lines, callback counts and what a loopback server receives. A
 * test builds a world, starts the handler on an object of its own, waits for the dependency check
 * with JoinChecks and then steps frames until the results are in. Readiness and the message token
 * are read through static calls, so they are not tied to one component. Where an address is
 * needed, the server starts before the world, whose settings carry its port.
 */
#include "services/FirebaseHandler.h"

#include "engine/net/Web.h"
#include "engine/scene/Engine.h"
#include "services/FacebookHandler.h"
#include "tests/services/ServicesWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <mutex>
#include <optional>

using services::FirebaseHandler;
using testing_support::ConfigWith;
using testing_support::LogCapture;
using testing_support::LoopbackServer;
using testing_support::StepFor;
using testing_support::StepUntil;
using testing_support::TestWorld;

namespace {

struct Started {
    FirebaseHandler* handler = nullptr;
    int callbacks = 0;
};

// Adds a handler and starts the initialisation, counting the callback's runs.
void Start(TestWorld& world, Started& started) {
    started.handler = &world->CreateObject("driver").AddComponent<FirebaseHandler>();
    started.handler->StartInitialization([&started] { ++started.callbacks; });
}

// Must run first in its process (ctest runs every test in a process of its own): readiness
// is once per process.
TEST(FirebaseGuard, AnEventBeforeReadyIsDroppedWithTwoLinesAndAfterItReachesTheClient) {
    // Readiness lasts for the process, so a start made by an earlier test would leave no unready
    // state to look at; the assertion stops here instead of failing on the log lines below.
    ASSERT_FALSE(FirebaseHandler::FirebaseReady()) << "run this test on its own";
    TestWorld world;
    {
        LogCapture log;
        FirebaseHandler::LogCustomEvent("Group_added");
        FirebaseHandler::LogAppOpenEvent();
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"Firebase: Firebase isn't ready to use, aborting!",
                                                       "Firebase: Failed to log event Group_added",
                                                       "Firebase: Firebase isn't ready to use, aborting!",
                                                       "Firebase: Failed to log app open event!"}));
        // Two frames are enough for an accepted event to show in the log, as the second half
        // relies on, so silence here means the refused events were not queued for later.
        world.Frames(2);
        EXPECT_FALSE(log.Contains("Analytics event"));
    }
    Started started;
    LogCapture log;
    Start(world, started);
    world.clients().firebase().JoinChecks();
    EXPECT_TRUE(FirebaseHandler::FirebaseReady());
    EXPECT_EQ(started.handler->Instance(), world.clients().firebase().DefaultInstance());
    EXPECT_EQ(world.clients().firebase().sessionTimeout(), std::chrono::minutes(30));
    EXPECT_TRUE(log.Contains("Firebase is ready to roll!"));
    FirebaseHandler::LogCustomEvent("Group_added");
    world.Frames(2);
    // This app_open comes from the start itself, since the one logged by hand earlier was dropped.
    // The expected text closes the empty parameters but not the outer object, because more fields
    // such as the time follow.
    EXPECT_TRUE(log.Contains(R"(Analytics event: {"name":"app_open","parameters":{})"));
    EXPECT_TRUE(log.Contains(R"(Analytics event: {"name":"Group_added","parameters":{})"));
    EXPECT_EQ(started.callbacks, 1);
}

// The time an hour from now, in the format.
std::string InAnHour(const char* format) {
    const std::time_t when = std::time(nullptr) + 3600;
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[64];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

// Each outcome of the first fetch: its line, the remote value, the callback run once.
TEST(FirebaseFetch, EachStatusLogsItsLineAndRunsTheCallbackOnce) {
    struct Case {
        int status;
        std::string body;
        std::string retryAfter;
        std::string line;
        bool errorLine;
        bool styleAfter;
    };
    // The style's default is true, so the first case alone shows a remote value replacing it; the
    // string "true" shows that text is accepted too. An array and plain text both count as Invalid
    // although the status is 200. The end of a 120-second wait depends on the clock, so just the
    // start of that line is given, while the date form carries its own moment and is compared to
    // the second.
    const std::vector<Case> cases{
        {200, R"({"newsletterPopupDefaultStyle": false, "other": 3})", "", "Firebase Fetch succesful, activating data!", false, false},
        {200, R"({"newsletterPopupDefaultStyle": "true"})", "", "Firebase Fetch succesful, activating data!", false, true},
        {500, "oops", "", "Firebase Fetch failed due to reason: Unknown!", true, true},
        {429, "slow down", "120", "Firebase Fetch throttled until ", true, true},
        {429, "slow down", InAnHour("%a, %d %b %Y %H:%M:%S GMT"), "Firebase Fetch throttled until " + InAnHour("%Y-%m-%d %H:%M:%S UTC"), true, true},
        {200, "[false]", "", "Firebase Fetch failed due to reason: Invalid!", true, true},
        {200, "newsletterPopupDefaultStyle=false", "", "Firebase Fetch failed due to reason: Invalid!", true, true},
    };
    for (const auto& c : cases) {
        // Each case has a server and a world of its own, so a throttled fetch can't hold back the
        // next case. The server comes first and is therefore destroyed after the world that talks
        // to it.
        LoopbackServer server;
        server.http.Get("/config", [&](const httplib::Request&, httplib::Response& r) {
            r.status = c.status;
            if (!c.retryAfter.empty()) r.set_header("Retry-After", c.retryAfter);
            r.set_content(c.body, "application/json");
        });
        server.Start();
        TestWorld world(ConfigWith({{"remoteConfigUrl", server.Url("/config")}}));
        LogCapture log;
        Started started;
        Start(world, started);
        ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return started.callbacks > 0; })) << c.body;
        world.clients().firebase().JoinChecks();
        EXPECT_EQ(log.Count(c.line), 1u) << c.status << " " << c.body;
        EXPECT_EQ(world.clients().firebase().GetBool(FirebaseHandler::kNewsletterPopupDefaultStyle), c.styleAfter) << c.body;
        // Goes past the time-out on purpose: a time-out left armed after the fetch would run the
        // callback a second time and log that it went on without it.
        world.Seconds(FirebaseHandler::kCallbackTimeout + 1);
        EXPECT_EQ(started.callbacks, 1) << c.body;
        EXPECT_FALSE(log.Contains("going on without it")) << c.body;
    }
}

// Calls the client without a handler. The first answer closes the next hour (3600 seconds) to
// requests; the second fetch still has to report back, with Throttled as its reason, or its caller
// would go on waiting.
TEST(FirebaseFetch, WhileThrottledALaterFetchFailsWithoutARequest) {
    LoopbackServer server;
    int requests = 0;
    server.http.Get("/config", [&](const httplib::Request&, httplib::Response& r) {
        ++requests;
        r.status = 429;
        r.set_header("Retry-After", "3600");
    });
    server.Start();
    TestWorld world(ConfigWith({{"remoteConfigUrl", server.Url("/config")}}));
    int fetched = 0;
    world.clients().firebase().FetchAsync([&] { ++fetched; });
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return fetched == 1; }));
    world.clients().firebase().FetchAsync([&] { ++fetched; });
    world.Frames(2);
    EXPECT_EQ(fetched, 2);
    EXPECT_EQ(world.clients().firebase().info().lastFetchFailureReason, services::FetchFailureReason::Throttled);
    EXPECT_EQ(requests, 1);
}

// With no request to wait for, the callback comes within two frames. Zero requests sent also
// covers the app_open event, as analyticsUrl is not set either.
TEST(FirebaseFetch, WithoutAnAddressTheDefaultsStayAndTheLogSaysSo) {
    TestWorld world;
    LogCapture log;
    Started started;
    Start(world, started);
    world.clients().firebase().JoinChecks();
    world.Frames(2);
    EXPECT_EQ(started.callbacks, 1);
    EXPECT_TRUE(log.Contains("Remote config: remoteConfigUrl is empty; the defaults stay"));
    EXPECT_TRUE(world.clients().firebase().GetBool(FirebaseHandler::kNewsletterPopupDefaultStyle));
    EXPECT_EQ(world->web().sent(), 0u);
}

TEST(FirebaseInitialization, UnresolvedDependenciesLogTheStatusAndTheScreenGoesOnAfterTheTimeOut) {
    TestWorld world;
    world.clients().firebase().SetDependencyStatus(services::DependencyStatus::UnavailableMissing);
    LogCapture log;
    Started started;
    Start(world, started);
    world.clients().firebase().JoinChecks();
    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableMissing"), 1u);
    // Stops half a second short of the time-out; the next full second ends half a second past it,
    // so the callback is pinned to that window.
    world.Seconds(FirebaseHandler::kCallbackTimeout - 0.5);
    EXPECT_EQ(started.callbacks, 0);
    world.Seconds(1);
    EXPECT_EQ(started.callbacks, 1);
    EXPECT_EQ(log.Count("going on without it"), 1u);
    EXPECT_FALSE(log.Contains("Firebase is ready to roll!"));
}

// An engine whose runner owns no online clients: the handlers say so and the screen goes on.
TEST(FirebaseInitialization, WithoutClientsInTheRunOneLineAndTheScreenGoesOnAfterTheTimeOut) {
    testing_support::TempDir data;
    engine::Engine bare({.contentRoot = testing_support::ContentRoot(), .dataDir = data.path()});
    LogCapture log;
    int callbacks = 0;
    auto& handler = bare.CreateObject("driver").AddComponent<FirebaseHandler>();
    handler.StartInitialization([&] { ++callbacks; });
    services::FacebookHandler::InitFBSDK();
    EXPECT_EQ(log.Count("Firebase: no analytics client in this run; StartInitialization does nothing"), 1u);
    EXPECT_EQ(log.Count("Quarn Facebook SDK: no app-events client in this run; not initialised"), 1u);
    // With no client there are no defaults to ask, so the answer is false, although the same key
    // is true in a world with clients.
    EXPECT_FALSE(FirebaseHandler::GetRemoteBool(FirebaseHandler::kNewsletterPopupDefaultStyle));
    bare.Advance(FirebaseHandler::kCallbackTimeout + 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(log.Contains("Firebase is ready to roll!"));
}

TEST(FirebaseInitialization, ASecondStartReplacesACallbackThatHasNotRun) {
    TestWorld world;
    // An unavailable status keeps the fetch from happening, so the first callback is still waiting
    // when the second start comes.
    world.clients().firebase().SetDependencyStatus(services::DependencyStatus::UnavailableOther);
    auto& handler = world->CreateObject("driver").AddComponent<FirebaseHandler>();
    int first = 0, second = 0;
    handler.StartInitialization([&] { ++first; });
    world.Frame();
    handler.StartInitialization([&] { ++second; });
    world.clients().firebase().JoinChecks();
    // Long enough for the deadlines of both starts, which are one frame apart, so a first callback
    // left in place would show up in its count.
    world.Seconds(FirebaseHandler::kCallbackTimeout + 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(FirebaseMessaging, TheTokenIsKeptAndTheHandlersGoWithTheComponent) {
    TestWorld world;
    Started started;
    Start(world, started);
    world.clients().firebase().JoinChecks();
    EXPECT_EQ(world.clients().firebase().handlerCount(), 2u);
    world.clients().firebase().ReceiveToken("token-1");
    world.clients().firebase().ReceiveMessage("hello");
    world.Frame();
    EXPECT_EQ(FirebaseHandler::FirebaseMessageToken(), "token-1");
    // The object is gone after the next frame, and its two handlers with it; one left registered
    // would be called for a component that no longer exists.
    world->Destroy(&started.handler->gameObject());
    world.Frame();
    EXPECT_EQ(world.clients().firebase().handlerCount(), 0u);
}

TEST(FirebaseAnalytics, EventsArePostedAsJsonToTheAnalyticsAddress) {
    LoopbackServer server;
    std::mutex mutex;
    std::vector<nlohmann::json> received;
    std::string contentType;
    server.http.Post("/events", [&](const httplib::Request& request, httplib::Response& r) {
        std::lock_guard lock(mutex);
        received.push_back(nlohmann::json::parse(request.body, nullptr, false));
        contentType = request.get_header_value("Content-Type");
        r.set_content("ok", "text/plain");
    });
    server.Start();
    TestWorld world(ConfigWith({{"analyticsUrl", server.Url("/events")}}));
    Started started;
    Start(world, started);
    world.clients().firebase().JoinChecks();
    FirebaseHandler::LogCustomEvent("Game_launched", "GameID", "a_b_c");
    const auto count = [&] {
        std::lock_guard lock(mutex);
        return received.size();
    };
    // Two events are due: app_open from the start and the one logged above. The count lambda
    // releases the mutex before the lock below takes it, as one thread must not lock it twice.
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return count() == 2; }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(contentType, "application/json");
    // The posts run side by side and may arrive in either order.
    std::sort(received.begin(), received.end(), [](const auto& a, const auto& b) { return a["name"] < b["name"]; });
    // Capitals sort before small letters in this comparison, so Game_launched comes ahead of
    // app_open.
    EXPECT_EQ(received[0]["name"], "Game_launched");
    EXPECT_EQ(received[0]["parameters"], (nlohmann::json{{"GameID", "a_b_c"}}));
    EXPECT_TRUE(received[0]["time"].is_number_integer());
    EXPECT_EQ(received[1]["name"], "app_open");
}

}  // namespace
