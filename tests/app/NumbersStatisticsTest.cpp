// The play statistics of a whole round, end to end: the numbers build, autoplayed through one
// faultless Easy round, posts every event to a real HTTP server on loopback.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayRun.h"
#include "engine/Engine.h"
#include "numbers/Statistics.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace {

// One post as the server saw it: its fields in order, the date's value left out (it depends on
// the clock) but its place kept.
using Post = std::vector<std::pair<std::string, std::string>>;

Post FieldsOf(const std::string& body) {
    Post fields;
    std::istringstream in(body);
    for (std::string pair; std::getline(in, pair, '&');) {
        const auto eq = pair.find('=');
        auto name = pair.substr(0, eq);
        auto value = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
        if (name == "date") value = std::stoll(value) % 1001 == 0 ? "1001s" : value;
        fields.emplace_back(std::move(name), std::move(value));
    }
    return fields;
}

TEST(NumbersStatistics, AFaultlessEasyRoundPostsEachEventOnceWithItsFieldsInOrder) {
    engine::Log::SetEcho(false);
    std::mutex mutex;
    std::multiset<Post> posts;
    std::set<std::string> queries;
    testing_support::LoopbackServer server;
    server.http.Post("/stats", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        posts.insert(FieldsOf(request.body));
        queries.insert(request.target.substr(request.target.find('?') + 1));
        response.set_content("ok", "text/plain");
    });
    server.Start();

    testing_support::TempDir dir;
    std::ofstream(dir / "settings.json") << R"({"statisticsUrl": ")" << server.Url("/stats") << R"("})";
    app::Options options;
    options.build = "numbers";
    options.headless = true;
    options.autoplay = true;
    options.dataDir = dir.path();
    options.settingsFile = dir / "settings.json";
    options.deviceId = "tablet-7";
    app::App app(options, testing_support::ContentRoot());
    ASSERT_TRUE(app.Start());
    app::HeadlessFrontEnd frontEnd(app.engine());
    std::ostringstream out;
    auto& player = app::StartAutoplay(app.engine(), options, true, out);
    while (player.roundsReported() < 1 && frontEnd.Frame() && app.engine().time() < 300) {}
    ASSERT_EQ(player.roundsReported(), 1) << out.str();
    const auto count = [&] {
        std::lock_guard lock(mutex);
        return posts.size();
    };
    ASSERT_TRUE(testing_support::StepUntil([&] { frontEnd.Frame(); }, [&] { return count() >= 12; }));
    for (int i = 0; i < 10; ++i) frontEnd.Frame();  // nothing more comes

    const Post launched{{"task", "GameLaunched"}, {"date", "1001s"}, {"measure", "1"}};
    const auto finished = [](const char* category) {
        return Post{{"task", category}, {"action", "Finished"}, {"label", "success"}, {"date", "1001s"}, {"measure", "0"}, {"level", "0"}};
    };
    std::multiset<Post> expected{launched};
    for (int i = 0; i < 3; ++i) expected.insert(finished("CompareTask"));        // which number
    for (int i = 0; i < 6; ++i) expected.insert(finished("SimpleNumberTask"));   // most shapes, which is not a number
    expected.insert(finished("ArrangeTask"));
    std::lock_guard lock(mutex);
    // The station's play time: whole seconds since the game screen opened, the round's length.
    auto time = std::find_if(posts.begin(), posts.end(), [](const Post& p) { return p.at(0).second == "TotalTime"; });
    ASSERT_NE(time, posts.end());
    EXPECT_EQ(time->size(), 3u);
    EXPECT_GT(std::stoi(time->at(2).second), 10);
    posts.erase(time);
    EXPECT_EQ(posts, expected);
    EXPECT_EQ(queries, (std::set<std::string>{"id=" + numbers::GetDeviceIDSHA1("tablet-7") + "&setLng=en&game_id=math"}));
    engine::Log::SetEcho(true);
}

}  // namespace
