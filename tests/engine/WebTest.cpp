/*
 * Drives the engine's web client against a real HTTP server on loopback and checks answers,
 * failures, cancelling, limits and queueing. Requests go out either with a callback, mostly
 * through Fetch, or from a routine of Waiter that awaits the result; in both cases the test steps
 * frames until the answer is in. Server handlers run on threads of their own, so counters that a
 * test may read while handlers are still at work are atomic. Handlers that stall let a test act
 * while a request is under way.
 */
#include "engine/net/Web.h"

#include "engine/net/UrlEncoding.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using engine::Component;
using engine::FormFields;
using engine::Routine;
using engine::WebRequest;
using engine::WebResult;
using testing_support::LogCapture;
using testing_support::LoopbackServer;
using testing_support::StepUntil;
using testing_support::TestWorld;
using namespace std::chrono_literals;

namespace {

engine::EngineConfig WithSettings(std::vector<std::pair<std::string, std::string>> values) {
    engine::EngineConfig config;
    for (auto& [key, value] : values) config.settings.Set(key, value);
    return config;
}

// Sends one request by callback and steps frames until its answer is in.
std::optional<WebResult> Fetch(TestWorld& world, WebRequest request) {
    std::optional<WebResult> got;
    world->web().Send(std::move(request), [&](const WebResult& r) { got = r; });
    StepUntil([&] { world.Frame(); }, [&] { return got.has_value(); });
    return got;
}

// A port on loopback that refuses connections: bound, so no one else takes it, but not listening.
class RefusingPort {
public:
    // The zeroed address leaves the port at 0, which asks the system for any free one; getsockname
    // then reads back which port it chose, in network byte order.
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    // The port stays reserved until here, so the object has to live as long as its address is in
    // use.
    ~RefusingPort() { ::close(socket_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int socket_;
    int port_ = 0;
};

class Waiter : public Component {
public:
    std::optional<WebResult> result;
    std::uint64_t sentInFrame = 0, resumedInFrame = 0;

    // The request is taken by value so that it lives in the coroutine's own frame. The result is
    // assigned only on resuming: a routine that is stopped while waiting leaves it empty.
    Routine Wait(WebRequest request) {
        sentInFrame = engine().frameCount();
        result = co_await std::move(request);
        resumedInFrame = engine().frameCount();
    }
};

TEST(WebForm, FieldsArriveInOrderAndEncoded) {
    LoopbackServer server;
    std::string body, contentType;
    server.http.Post("/post", [&](const httplib::Request& request, httplib::Response& response) {
        body = request.body;
        contentType = request.get_header_value("Content-Type");
        response.set_content("stored", "text/plain");
    });
    server.Start();
    TestWorld world;
    const FormFields fields{{"task", "CompareTask"}, {"action", "Finished"}, {"a b&c", "ä=1+2"}, {"date", "10010"}};
    const auto result = Fetch(world, WebRequest::PostForm(server.Url("/post"), fields));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok()) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "stored");
    // A space becomes %20 and not a plus sign, and the letter ä becomes %C3%A4 because its two
    // UTF-8 bytes are encoded one by one. The = and + inside a value are escaped, so they can't be
    // taken for separators.
    EXPECT_EQ(body, "task=CompareTask&action=Finished&a%20b%26c=%C3%A4%3D1%2B2&date=10010");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(world->web().sent(), 1u);
    EXPECT_EQ(world->web().inFlight(), 0u);
}

TEST(WebForm, EncodingKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(engine::PercentEncode("AZaz09-._~"), "AZaz09-._~");
    // Each byte becomes a percent sign and two upper-case hex digits, with a leading zero where
    // needed: the line break, byte 10, is %0A.
    EXPECT_EQ(engine::PercentEncode(" /?#&=%\n"), "%20%2F%3F%23%26%3D%25%0A");
    EXPECT_EQ(engine::EncodeForm({}), "");
    // An empty value keeps its name and equals sign, so the server can still see that the field
    // was sent.
    EXPECT_EQ(engine::EncodeForm({{"EMAIL", "a@b"}, {"b_1_2", ""}}), "EMAIL=a%40b&b_1_2=");
}

TEST(WebText, ARoutineResumesWithTheAnswerOnALaterFrame) {
    LoopbackServer server;
    server.http.Get("/feed", [](const httplib::Request&, httplib::Response& r) { r.set_content("{\"play\":[]}", "application/json"); });
    server.Start();
    TestWorld world;
    auto& waiter = world->CreateObject("w").AddComponent<Waiter>();
    world.Frame();
    waiter.StartCoroutine(waiter.Wait(WebRequest::Get(server.Url("/feed"))));
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return waiter.result.has_value(); }));
    EXPECT_TRUE(waiter.result->ok()) << waiter.result->error;
    EXPECT_EQ(waiter.result->body, "{\"play\":[]}");
    EXPECT_EQ(waiter.result->Header("Content-Type"), "application/json");
    // The answer must never resume the routine within the frame that sent the request.
    EXPECT_GT(waiter.resumedInFrame, waiter.sentInFrame);
}

TEST(WebText, AStoppedRoutineCancelsItsRequestAndNeverResumes) {
    LoopbackServer server;
    server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
        server.Stall(3s);
        r.set_content("late", "text/plain");
    });
    server.Start();
    TestWorld world;
    auto& object = world->CreateObject("w");
    auto& waiter = object.AddComponent<Waiter>();
    world.Frame();
    waiter.StartCoroutine(waiter.Wait(WebRequest::Get(server.Url("/slow"))));
    // The routine runs up to its first co_await inside StartCoroutine, so the request is in flight
    // before another frame is stepped.
    EXPECT_EQ(world->web().inFlight(), 1u);
    object.SetActive(false);
    world.Frame();
    EXPECT_EQ(world->web().inFlight(), 0u);
    // The handler is let go only after the cancel, and the frames that follow give a late answer
    // the chance to show up wrongly.
    server.released = true;
    world.Frames(5);
    EXPECT_FALSE(waiter.result.has_value());
}

// Each way a request can go wrong ends in the caller's failure path with a clear error text.
TEST(WebFailures, EachFaultReachesTheCallerWithItsReason) {
    LoopbackServer server;
    server.http.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("no such page", "text/plain");
    });
    std::atomic<bool> slowAnswered{false};
    server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
        server.Stall(60s);
        slowAnswered = true;
        r.set_content("late", "text/plain");
    });
    server.http.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
        // One byte more than the limit of 1048576 named in the expected error.
        r.set_content(std::string((1u << 20) + 1, 'x'), "text/plain");
    });
    server.http.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            // A chunked answer announces no length, so the client has to count what arrives. After
            // 16 chunks of 64 KiB the offset equals 1048576, which is not yet greater, so a 17th
            // chunk goes out and crosses the limit.
            if (offset > (1u << 20)) return sink.done(), true;
            const std::string chunk(64 * 1024, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.http.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
    // Every hop points to the next number, so the chain has no end and only the client's own limit
    // on redirects can stop it.
    server.http.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& r) {
        r.set_redirect("/hop/" + std::to_string(std::stoi(request.matches[1]) + 1));
    });
    server.http.Get("/cut", [](const httplib::Request&, httplib::Response& r) {
        r.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("0123456789", 10);
            return false;  // the connection closes 90 bytes short
        });
    });
    server.Start();
    // Half a second keeps the case with the stalled server short; its handler would otherwise hold
    // the request for up to a minute.
    TestWorld world(WithSettings({{"webTimeout", "0.5"}}));
    const RefusingPort refusing;

    struct Case {
        std::string url;
        std::string errorHas;
        long status;
    };
    // The status is 0 where no answer came at all. Otherwise it is that of the last answer
    // received, so a refused redirect reports 302 and a body that is cut or too large still
    // reports 200.
    const std::vector<Case> cases{
        {refusing.Url(), "connect", 0},
        {server.Url("/missing"), "HTTP/1.1 404 Not Found", 404},
        {server.Url("/slow"), "Timeout", 0},
        {server.Url("/huge"), "larger than 1048576 bytes", 200},
        {server.Url("/huge-chunked"), "larger than 1048576 bytes", 200},
        {server.Url("/to-file"), "Protocol", 302},
        {server.Url("/hop/0"), "redirects", 302},
        {server.Url("/cut"), "partial", 200},
    };
    for (const auto& c : cases) {
        const auto result = Fetch(world, WebRequest::Get(c.url));
        ASSERT_TRUE(result) << c.url;
        EXPECT_FALSE(result->ok()) << c.url;
        EXPECT_NE(result->error.find(c.errorHas), std::string::npos) << c.url << ": " << result->error;
        EXPECT_EQ(result->status, c.status) << c.url;
    }
    EXPECT_FALSE(slowAnswered) << "the time-out must end the request, not the server's answer";
    // A failed status does not cost the caller the body: the server's error page is still handed
    // over.
    EXPECT_EQ(Fetch(world, WebRequest::Get(server.Url("/missing")))->body, "no such page");
}

TEST(WebFailures, NoAddressOrAnotherSchemeFailsWithoutLeavingTheMachine) {
    TestWorld world;
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/", "gopher://x", "javascript:alert(1)"}) {
        const auto result = Fetch(world, WebRequest::PostForm(url, {{"Log", "x"}}));
        ASSERT_TRUE(result) << url;
        EXPECT_FALSE(result->ok()) << url;
        EXPECT_EQ(result->status, 0) << url;
    }
    // These addresses are refused before anything is sent, yet the callback still hears of the
    // failure, as Fetch returned a result for each.
    EXPECT_EQ(world->web().sent(), 0u);
}

TEST(WebLifetime, NoCallbackAfterTheEngineEndsAndNothingWaitsForTheServer) {
    LoopbackServer server;
    std::atomic<int> arrived{0}, answered{0};
    server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
        ++arrived;
        server.Stall(60s);
        ++answered;
        r.set_content("late", "text/plain");
    });
    server.Start();
    // Each callback holds its own share of the counter, so it stays valid however long a callback
    // lives.
    auto called = std::make_shared<int>(0);
    {
        TestWorld world;
        for (int i = 0; i < 3; ++i)
            world->web().Send(WebRequest::Get(server.Url("/slow")), [called](const WebResult&) { ++*called; });
        // Waits until all three handlers have been entered, so the restart meets requests that are
        // really running and not ones still being set up.
        ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return arrived == 3; }));
        world.Restart();  // the first engine ends with three requests running
        EXPECT_EQ(answered, 0) << "the engine's end waited for the server";
        // Only now may the handlers answer. The frames of the new engine would bring out any
        // callback left over from the old one.
        server.released = true;
        world.Frames(10);
    }
    EXPECT_EQ(*called, 0);
}

TEST(WebLifetime, AnAnswerForADestroyedOwnerIsDroppedWithOneLine) {
    LoopbackServer server;
    server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
        server.Stall(200ms);
        r.set_content("late", "text/plain");
    });
    server.Start();
    TestWorld world;
    auto& object = world->CreateObject("screen");
    auto& owner = object.AddComponent<Waiter>();
    bool called = false;
    world->web().Send(WebRequest::Get(server.Url("/slow")), [&](const WebResult&) { called = true; }, &owner);
    world->Destroy(&object);
    // Carries out the destruction before the log is captured, so the count below covers only lines
    // written from here on.
    world.Frame();
    LogCapture log;
    // The request is not cancelled with its owner: it runs to its end, and it is the delivery that
    // is dropped.
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return world->web().inFlight() == 0; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count("came after its receiver was gone"), 1u);
}

TEST(WebLimits, SettingsMayOnlyLowerTheTimeOuts) {
    struct Case {
        const char* connect;
        const char* whole;
        double expectedConnect, expectedWhole;
        std::size_t lines;
    };
    const engine::WebLimits defaults;
    // Empty settings keep the defaults in silence, and lower values are taken. A value that would
    // raise the limit, is zero or negative, or is no number keeps the default and costs one line
    // per setting, hence two lines in each of the last two cases.
    for (const auto& c : std::vector<Case>{{"", "", defaults.connectTimeout, defaults.timeout, 0},
                                           {"1", "2.5", 1, 2.5, 0},
                                           {"60", "0", defaults.connectTimeout, defaults.timeout, 2},
                                           {"soon", "-1", defaults.connectTimeout, defaults.timeout, 2}}) {
        engine::Settings settings;
        settings.Set("webConnectTimeout", c.connect);
        settings.Set("webTimeout", c.whole);
        LogCapture log;
        const auto limits = engine::WebLimits::From(settings);
        EXPECT_DOUBLE_EQ(limits.connectTimeout, c.expectedConnect) << c.connect;
        EXPECT_DOUBLE_EQ(limits.timeout, c.expectedWhole) << c.whole;
        EXPECT_EQ(log.lines().size(), c.lines) << c.connect << " " << c.whole;
    }
}

TEST(WebLimits, NoCookieIsKeptBetweenRequests) {
    LoopbackServer server;
    // Starting from another text shows that the handler ran: an empty string can then only mean
    // that the request carried no cookie.
    std::string cookieSeen = "unset";
    server.http.Get("/set", [](const httplib::Request&, httplib::Response& r) {
        r.set_header("Set-Cookie", "session=1; Path=/");
        r.set_content("ok", "text/plain");
    });
    server.http.Get("/check", [&](const httplib::Request& request, httplib::Response& r) {
        cookieSeen = request.get_header_value("Cookie");
        r.set_content("ok", "text/plain");
    });
    server.Start();
    TestWorld world;
    ASSERT_TRUE(Fetch(world, WebRequest::Get(server.Url("/set")))->ok());
    ASSERT_TRUE(Fetch(world, WebRequest::Get(server.Url("/check")))->ok());
    EXPECT_EQ(cookieSeen, "");
}

}  // namespace

namespace {

// More posts to one server than it has connections: those beyond wait for a free one, and
// their time-out starts when they are sent, so a slow server that answers each within the
// time-out receives every one.
TEST(WebQueue, ATimeOutStartsWhenTheRequestIsSentNotWhileItWaitsForAConnection) {
    LoopbackServer server;
    std::atomic<int> received{0};
    std::atomic<int> running{0}, mostAtOnce{0};
    server.http.Post("/post", [&](const httplib::Request&, httplib::Response& r) {
        const int now = ++running;
        // Raises the maximum without a lock. When the exchange fails, seen is reloaded: with now =
        // 5 and seen = 3, another thread storing 6 first makes seen 6, and the loop ends without
        // lowering it.
        for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {}
        std::this_thread::sleep_for(1000ms);
        --running;
        ++received;
        r.set_content("ok", "text/plain");
    });
    // Threads enough that no connection waits for the server itself.
    server.http.new_task_queue = [] { return new httplib::ThreadPool(64); };
    server.Start();
    // Four rounds of a second each: the last ones would wait past the time-out were it
    // counted from the call.
    TestWorld world(WithSettings({{"webTimeout", "2.5"}}));
    // That is 32 posts, of which 8 run at once for a second each, so the last round ends after
    // about 4 seconds. This is beyond the 2.5 allowed, though each post alone needs only about
    // one.
    constexpr int kPosts = 4 * 8;  // four rounds of the connections a server gets
    int ok = 0, failed = 0;
    std::string firstError;
    for (int i = 0; i < kPosts; ++i)
        world->web().Send(WebRequest::PostForm(server.Url("/post"), {{"n", std::to_string(i)}}), [&](const WebResult& r) {
            if (r.ok()) ++ok;
            else if (++failed == 1) firstError = r.error;
        });
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return ok + failed == kPosts; }));
    EXPECT_EQ(ok, kPosts) << firstError;
    EXPECT_EQ(received.load(), kPosts);
    EXPECT_LE(mostAtOnce.load(), 8);
}

// Waiting requests are cancelled like running ones, and the queue moves on.
TEST(WebQueue, ACancelledWaitingRequestIsNeverSent) {
    LoopbackServer server;
    std::atomic<int> received{0};
    server.http.Get(R"(/get/(\d+))", [&](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(300ms);
        ++received;
        r.set_content("ok", "text/plain");
    });
    server.Start();
    TestWorld world;
    int answered = 0;
    std::vector<engine::WebTicket> tickets;
    // With 8 connections to one server, requests 0 to 7 run at once and 8 to 11 wait.
    for (int i = 0; i < 12; ++i) {
        auto request = WebRequest::Get(server.Url("/get/" + std::to_string(i)));
        request.awaited = true;  // so that the wait below must see the cancelled ones settled
        tickets.push_back(world->web().Send(std::move(request), [&](const WebResult& r) { answered += r.ok(); }));
    }
    // Cancels 8 and 10 but leaves 9 and 11, so the queue has to step over a cancelled entry to
    // reach a live one. That leaves 12 - 2 = 10 answers.
    for (int i = 8; i < 12; i += 2) world->web().Cancel(tickets[i]);  // two of those that wait
    EXPECT_TRUE(world->web().WaitUntilIdle(std::chrono::steady_clock::now() + 10s));
    // The client being idle does not mean the callbacks have run, so frames are stepped until all
    // ten answers are counted.
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return answered == 10 && world->web().inFlight() == 0; }));
    world.Frames(2);
    // The server's own count shows that the cancelled two never reached it, which the count of
    // callbacks alone could not tell.
    EXPECT_EQ(received.load(), 10);
}

}  // namespace
