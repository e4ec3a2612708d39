// The endpoints over real HTTP on loopback, with SQLite underneath.

#include "server/EventTime.h"
#include "server/ParentsPage.h"
#include "tests/server/ServerTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using server_tests::DeviceId;
using server_tests::EventId;

std::string Address(const std::string& id, const std::string& language = "en", const std::string& game = "math") {
    return "/?id=" + id + "&setLng=" + language + "&game_id=" + game;
}

std::string AnswerForm(const std::string& task, const std::string& label, const std::string& eventId = "") {
    std::string form = "task=" + task + "&action=Finished&label=" + label + "&date=10010&measure=0&level=0";
    return eventId.empty() ? form : form + "&event_id=" + eventId;
}

class ServiceTest : public ::testing::Test {
protected:
    explicit ServiceTest(server::ServiceOptions options = {}) {
        storage_ = server::OpenStorage("sqlite:" + folder_.path() + "/server.db");
        storage_->Migrate();
        service_ = std::make_unique<server_tests::LocalService>(*storage_, std::move(options));
    }

    httplib::Result Post(const std::string& path, const std::string& body,
                         const char* type = "application/x-www-form-urlencoded") {
        auto client = service_->Client();
        return client.Post(path.c_str(), body, type);
    }
    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
        auto client = service_->Client();
        return client.Get(path.c_str(), headers);
    }
    nlohmann::json ProgressOf(const std::string& id, const std::string& game = "math") {
        const auto result = Get("/api/progress?id=" + id + "&game_id=" + game);
        EXPECT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        return nlohmann::json::parse(result->body);
    }

    server_tests::TempFolder folder_;
    std::unique_ptr<server::Storage> storage_;
    std::unique_ptr<server_tests::LocalService> service_;
};

TEST_F(ServiceTest, BothFormShapesGiveTheExactProgress) {
    const auto id = DeviceId(1);
    const auto now = server::NowMillis();
    const auto today = server::UtcDay(now), yesterday = server::UtcDay(now - 86'400'000);
    std::uint64_t counter = 0;
    const auto post = [&](const std::string& form) {
        const auto result = Post(Address(id, "fi"), form);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << result->body;
    };
    // Yesterday (by the event ids' time): a run of 100 s, 2 right and 1 wrong compare answers.
    const auto before = now - 86'400'000;
    post("task=GameLaunched&date=10010&measure=1&event_id=" + EventId(before, ++counter));
    post(AnswerForm("CompareTask", "success", EventId(before, ++counter)));
    post(AnswerForm("CompareTask", "success", EventId(before, ++counter)));
    post(AnswerForm("CompareTask", "failure", EventId(before, ++counter)));
    post("task=TotalTime&date=10010&measure=100&event_id=" + EventId(before, ++counter));
    // Today, from an older app (no event ids): letter case of the time events does not matter.
    post("task=gamelaunched&date=20020&measure=1");
    post(AnswerForm("CountObjectTask", "failure"));
    post(AnswerForm("MiniGameTask1", "success"));
    post("task=TOTALTIME&date=20020&measure=30");
    post("task=TotalTime&date=20020&measure=75");

    const auto expected = nlohmann::json::parse(R"({"id": ")" + id + R"(", "game_id": "math",
        "tasks": {"CompareTask": {"success": 2, "failure": 1}, "CountObjectTask": {"success": 0, "failure": 1},
                  "MiniGameTask1": {"success": 1, "failure": 0}},
        "days": [{"date": ")" + yesterday + R"(", "success": 2, "failure": 1, "playSeconds": 100},
                 {"date": ")" + today + R"(", "success": 1, "failure": 1, "playSeconds": 75}],
        "playSeconds": 175})");
    EXPECT_EQ(ProgressOf(id), expected);
    // The other game of the same child is empty.
    EXPECT_EQ(ProgressOf(id, "letters"), nlohmann::json::parse(R"({"id": ")" + id +
                                                                R"(", "game_id": "letters", "tasks": {}, "days": [], "playSeconds": 0})"));
}

TEST_F(ServiceTest, ARepeatedPostIsAnsweredButCountedOnce) {
    const auto id = DeviceId(1);
    const auto eventId = EventId(server::NowMillis(), 1);
    for (int i = 0; i < 3; ++i) {
        const auto result = Post(Address(id), AnswerForm("CompareTask", "success", eventId));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
    }
    EXPECT_EQ(ProgressOf(id)["tasks"]["CompareTask"]["success"], 1);
}

TEST_F(ServiceTest, BadPostsAreRefusedWithAReasonAndNothingIsStored) {
    const auto id = DeviceId(1);
    struct Case {
        std::string path;
        std::string body;
        int status;
        std::string reason;
    };
    const Case cases[] = {
        {"/?id=xyz&setLng=en&game_id=math", AnswerForm("CompareTask", "success"), 400,
         "the id is not 40 lower-case hexadecimal characters"},
        {Address(id, "en", "chess"), AnswerForm("CompareTask", "success"), 400, "the game_id is neither math nor letters"},
        {Address(id), "task=" + std::string(100, 'a') + "&action=Finished&label=success&date=1&measure=0&level=0", 400,
         "the field task is too long"},
        {Address(id), "task=CompareTask&action=Finished&label=success&date=1&measure=ten&level=0", 400,
         "the field measure is not a number"},
        {Address(id), "task=Compare%FFTask&action=Finished&label=success&date=1&measure=0&level=0", 400,
         "the field task is not UTF-8"},
        {Address(id), "task=%zz", 400, "the form is not URL-encoded"},
        {Address(id), "task=" + std::string(70 * 1024, 'a'), 413, ""},
    };
    for (const auto& c : cases) {
        const auto result = Post(c.path, c.body);
        ASSERT_TRUE(result) << c.reason;
        EXPECT_EQ(result->status, c.status) << c.reason;
        if (!c.reason.empty()) {
            EXPECT_EQ(result->body, c.reason + "\n");
        }
    }
    EXPECT_TRUE(storage_->GamesOf(id).empty());
    EXPECT_EQ(Get("/api/progress?id=" + id + "&game_id=chess")->status, 400);
    EXPECT_EQ(Get("/api/progress?id=" + id)->status, 400);
}

TEST_F(ServiceTest, ThePageShowsThePlayInTheAddressLanguage) {
    const auto id = DeviceId(1);
    Post(Address(id), "task=GameLaunched&date=1&measure=1");
    Post(Address(id), AnswerForm("CompareTask", "success"));
    Post(Address(id), AnswerForm("%3Cscript%3Ealert(1)%3C%2Fscript%3E", "failure"));
    Post(Address(id), "task=TotalTime&date=1&measure=600");
    struct Case {
        const char* language;
        const char* title;
        const char* played;
    };
    const Case cases[] = {{"en", "Your child's play", "Days played"},
                          {"fi", "Lapsesi pelit", "Pelipäivät"},
                          {"ru", "Игры вашего ребёнка", "Дней игры"},
                          {"ja", "お子さまのあそび", "あそんだ日数"},
                          {"sv", "Your child's play", "Days played"}};
    for (const auto& c : cases) {
        const auto result = Get(Address(id, c.language));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_NE(result->body.find(std::string("<title>") + server::HtmlEscape(c.title)), std::string::npos) << c.language;
        EXPECT_NE(result->body.find(c.played), std::string::npos) << c.language;
        EXPECT_NE(result->body.find("<svg class=\"day-chart\""), std::string::npos);
        EXPECT_NE(result->body.find("class=\"play-time\">10"), std::string::npos);  // ten minutes of play
        EXPECT_EQ(result->body.find("<script>"), std::string::npos);
        EXPECT_NE(result->body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
        const auto policy = result->get_header_value("Content-Security-Policy");
        EXPECT_NE(policy.find("default-src 'none'"), std::string::npos);
        EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos);
    }
}

TEST_F(ServiceTest, AChildWithNoPlayGetsAFriendlyPageAndABadIdA400) {
    const auto fresh = Get(Address(DeviceId(9), "ja"));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->status, 200);
    EXPECT_NE(fresh->body.find("まだあそんでいません"), std::string::npos);
    EXPECT_EQ(fresh->body.find("<form"), std::string::npos);  // nothing to delete
    for (const char* bad : {"/?id=short&setLng=en&game_id=math", "/?id=&setLng=fi", "/?setLng=fi&game_id=math"}) {
        const auto result = Get(bad);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << bad;
    }
}

TEST_F(ServiceTest, DeletingNeedsAConfirmationThenRemovesTheChildsData) {
    const auto id = DeviceId(1);
    Post(Address(id), AnswerForm("CompareTask", "success"));
    Post(Address(id, "en", "letters"), AnswerForm("WhichLetterTask", "success"));
    Post(Address(DeviceId(2)), AnswerForm("CompareTask", "success"));
    const std::string form = "id=" + id + "&setLng=fi&game_id=math";
    const auto asked = Post("/delete", form);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->status, 200);
    EXPECT_NE(asked->body.find("Poistetaanko"), std::string::npos);
    EXPECT_EQ(ProgressOf(id)["tasks"]["CompareTask"]["success"], 1);  // not yet

    const auto done = Post("/delete", form + "&confirm=yes");
    ASSERT_TRUE(done);
    EXPECT_EQ(done->status, 303);
    EXPECT_EQ(done->get_header_value("Location"), "/?id=" + id + "&setLng=fi&game_id=math&deleted=1");
    EXPECT_EQ(ProgressOf(id)["days"].size(), 0u);
    EXPECT_EQ(ProgressOf(id, "letters")["days"].size(), 0u);
    EXPECT_EQ(ProgressOf(DeviceId(2))["tasks"]["CompareTask"]["success"], 1);
    EXPECT_EQ(Post("/delete", "id=nothex&confirm=yes")->status, 400);
}

TEST_F(ServiceTest, TheOtherEndpointsStoreWhatTheAppSends) {
    const auto log = Post("/tobbulog.php", "Log=LogString%3A+boom+StackTrace%3A+app%2B0x10");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->status, 200);
    EXPECT_EQ(Post("/analytics", R"({"name":"Group_added","parameters":{},"time":1})", "application/json")->status, 200);
    EXPECT_EQ(Post("/appevents", R"({"name":"Group added","value":1,"parameters":{},"time":1})", "application/json")->status,
              200);
    EXPECT_EQ(Post("/subscribe/post?u=acct&id=list", "EMAIL=a%40b&b_acct_list=&group%5B27906%5D=4")->status, 200);
    // A robot that fills the hidden field is answered alike and not kept.
    EXPECT_EQ(Post("/subscribe/post?u=acct&id=list", "EMAIL=r%40b&b_acct_list=spam&group%5B27906%5D=4")->status, 200);
    struct Bad {
        const char* path;
        const char* body;
    };
    for (const Bad& bad : {Bad{"/tobbulog.php", "Other=1"}, Bad{"/analytics", "[1,2]"}, Bad{"/appevents", R"({"value":1})"},
                           Bad{"/analytics", "{not json"}, Bad{"/subscribe/post?u=a&id=l", "EMAIL=ab"}}) {
        const auto result = Post(bad.path, bad.body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << bad.path << " " << bad.body;
    }
    ASSERT_EQ(storage_->LogLines(10).size(), 1u);
    EXPECT_EQ(storage_->LogLines(10)[0].text, "LogString: boom StackTrace: app+0x10");
    const auto events = storage_->ClientEvents(10);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].source, "appevents");
    EXPECT_EQ(events[0].name, "Group added");
    EXPECT_EQ(events[1].source, "analytics");
    const auto signUps = storage_->SignUps();
    ASSERT_EQ(signUps.size(), 1u);
    EXPECT_EQ(signUps[0].email, "a@b");
    EXPECT_EQ(signUps[0].account, "acct");
    EXPECT_EQ(signUps[0].group, "4");
    EXPECT_EQ(Get("/healthz")->status, 200);
    EXPECT_EQ(Get("/config")->body, "{}");
    EXPECT_EQ(Get("/admin")->status, 404);  // no token file: no admin
}

class ConfiguredServiceTest : public ServiceTest {
protected:
    static server::ServiceOptions Options(const std::string& content) {
        server::ServiceOptions options;
        options.contentDir = content;
        options.remoteConfig = {{"newsletterPopupDefaultStyle", false}};
        options.adminToken = "a-token-of-some-length";
        options.postsPerSecond = 2;
        options.burst = 3;
        return options;
    }
    static std::string Content() {
        static server_tests::TempFolder folder;
        std::ofstream(folder.path() + "/dynamic_en.ads") << R"({"play":[{"id":"numberloop","img":"ad.png"}]})";
        return folder.path();
    }
    ConfiguredServiceTest() : ServiceTest(Options(Content())) {}
};

TEST_F(ConfiguredServiceTest, ServesTheFeedTheConfigurationAndLimitsPosts) {
    const auto feed = Get("/dynads/dynamic_en.ads");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->status, 200);
    EXPECT_EQ(nlohmann::json::parse(feed->body)["play"][0]["id"], "numberloop");
    EXPECT_GE(Get("/dynads/../server.db")->status, 400);
    EXPECT_EQ(nlohmann::json::parse(Get("/config")->body), nlohmann::json({{"newsletterPopupDefaultStyle", false}}));

    int accepted = 0, limited = 0;
    for (int i = 0; i < 6; ++i) {
        const auto result = Post(Address(DeviceId(1)), AnswerForm("CompareTask", "success"));
        ASSERT_TRUE(result);
        if (result->status == 200) ++accepted;
        if (result->status == 429) {
            ++limited;
            EXPECT_GE(std::stoi(result->get_header_value("Retry-After")), 1);
        }
    }
    EXPECT_EQ(accepted, 3);  // the burst; the refill in this short time adds at most one more
    EXPECT_GE(limited, 2);
}

// An app keeps its connection alive: past the limit every post of it, whatever its path, is
// answered 429 and the connection stays in step (a body left unread would come back as a
// malformed next request, a 400 that the app would take for a refusal and drop the event).
TEST_F(ConfiguredServiceTest, AKeptAliveConnectionStaysInStepPastTheLimit) {
    auto client = service_->Client();
    client.set_keep_alive(true);
    const auto id = DeviceId(7);
    const std::pair<std::string, std::string> posts[] = {
        {Address(id), AnswerForm("CompareTask", "success")}, {"/tobbulog.php", "Log=a%20line"},
        {"/subscribe/post?u=acct&id=list", "EMAIL=a%40b.c"}, {"/delete", "id=" + id + "&setLng=en"}};
    int stored = 0, limited = 0;
    for (int i = 0; i < 12; ++i) {
        const auto& [path, body] = posts[i % 4];
        const auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(result) << i;
        ASSERT_TRUE(result->status == 200 || result->status == 429) << i << ": " << result->status << " " << result->body;
        if (result->status == 429) ++limited;
        else if (path == Address(id)) ++stored;
    }
    EXPECT_GE(limited, 8);  // a burst of 3, and at most one more from the refill
    EXPECT_GE(stored, 1);
    const auto health = client.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(ProgressOf(id)["tasks"]["CompareTask"]["success"], stored);
}

TEST_F(ConfiguredServiceTest, AdminNeedsTheToken) {
    Post("/tobbulog.php", "Log=%3Cb%3Eerror%3C%2Fb%3E");
    Post("/subscribe/post?u=acct&id=list", "EMAIL=%3D1%2B2%40x&b_acct_list=&group%5B27906%5D=8");
    EXPECT_EQ(Get("/admin")->status, 401);
    EXPECT_EQ(Get("/admin", {{"Authorization", "Bearer wrong-token-of-same-size"}})->status, 401);
    const auto page = Get("/admin", {{"Authorization", "Bearer a-token-of-some-length"}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("&lt;b&gt;error&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(page->body.find("Retention"), std::string::npos);
    // Basic authentication with any user name and the token as the password.
    const auto csv = Get("/admin/signups.csv", {{"Authorization", "Basic " + std::string("b3A6YS10b2tlbi1vZi1zb21lLWxlbmd0aA==")}});
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->status, 200);
    EXPECT_EQ(csv->body.substr(0, csv->body.find("\r\n")), "email,account,list,interest,received_utc");
    EXPECT_NE(csv->body.find("\"'=1+2@x\",\"acct\",\"list\",\"8\""), std::string::npos) << csv->body;
}

// With the database gone posts and /healthz answer 503, and the service recovers when it is back.
TEST(ServiceOutageTest, AGoneDatabaseGives503AndTheServiceRecovers) {
    server_tests::TestPostgres postgres;
    auto storage = server::OpenStorage(postgres.NewDatabase());
    storage->Migrate();
    server_tests::LocalService service(*storage);
    auto client = service.Client();
    const auto id = DeviceId(1);
    const auto post = [&](const char* label) {
        return client.Post(Address(id).c_str(), AnswerForm("CompareTask", label), "application/x-www-form-urlencoded");
    };
    ASSERT_EQ(post("success")->status, 200);
    postgres.Stop();
    const auto refused = post("success");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_FALSE(refused->get_header_value("Retry-After").empty());
    EXPECT_EQ(client.Get("/healthz")->status, 503);
    EXPECT_EQ(client.Get(Address(id).c_str())->status, 503);
    postgres.Start();
    EXPECT_EQ(client.Get("/healthz")->status, 200);
    ASSERT_EQ(post("failure")->status, 200);
    const auto progress = nlohmann::json::parse(client.Get(("/api/progress?id=" + id + "&game_id=math").c_str())->body);
    EXPECT_EQ(progress["tasks"]["CompareTask"], nlohmann::json({{"success", 1}, {"failure", 1}}));
}

}  // namespace
