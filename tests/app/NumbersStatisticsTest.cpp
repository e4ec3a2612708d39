// The play statistics end to end: the numbers build, autoplayed through one faultless Easy round
// and through a whole faultless game, posts every event to a real HTTP server on loopback.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayRun.h"
#include "engine/scene/Engine.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/RoundTable.h"
#include "numbers/Station.h"
#include "numbers/Statistics.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/PairsTask.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace {

// One post as the server saw it: its fields in order, the date's value left out (it depends on
// the clock) but its place kept, and the event id, which must come last, taken off.
using Post = std::vector<std::pair<std::string, std::string>>;

Post FieldsOf(const std::string& body, std::string& eventId) {
    Post fields;
    std::istringstream in(body);
    for (std::string pair; std::getline(in, pair, '&');) {
        const auto eq = pair.find('=');
        auto name = pair.substr(0, eq);
        auto value = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
        if (name == "date") value = std::stoll(value) % 1001 == 0 ? "1001s" : value;
        fields.emplace_back(std::move(name), std::move(value));
    }
    if (!fields.empty() && fields.back().first == "event_id") {
        eventId = fields.back().second;
        fields.pop_back();
    }
    return fields;
}

// The numbers build with its statistics address on a real HTTP server on loopback, autoplayed
// headless; the server keeps every post it gets.
class NumbersStatistics : public testing::Test {
protected:
    NumbersStatistics() {
        engine::Log::SetEcho(false);
        server.http.Post("/stats", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            std::string eventId;
            posts.insert(FieldsOf(request.body, eventId));
            EXPECT_TRUE(core::IsEventId(eventId)) << request.body;
            EXPECT_TRUE(eventIds.insert(eventId).second) << "an event posted twice: " << request.body;
            queries.insert(request.target.substr(request.target.find('?') + 1));
            response.set_content("ok", "text/plain");
        });
        server.Start();
        std::ofstream(dir / "settings.json") << R"({"statisticsUrl": ")" << server.Url("/stats") << R"("})";
        options.build = "numbers";
        options.headless = true;
        options.autoplay = true;
        options.dataDir = dir.path();
        options.settingsFile = dir / "settings.json";
        options.deviceId = "tablet-7";
    }
    ~NumbersStatistics() override { engine::Log::SetEcho(true); }

    app::AutoplayRun& Start() {
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        EXPECT_TRUE(app->Start());
        frontEnd = std::make_unique<app::HeadlessFrontEnd>(app->engine());
        return app::StartAutoplay(app->engine(), options, false, out);
    }
    std::size_t count() {
        std::lock_guard lock(mutex);
        return posts.size();
    }
    // Steps until `expected` posts have come, then a while longer: nothing more may come.
    void AwaitPosts(std::size_t expected) {
        ASSERT_TRUE(testing_support::StepUntil([&] { frontEnd->Frame(); }, [&] { return count() >= expected; }));
        for (int i = 0; i < 10; ++i) frontEnd->Frame();
    }
    // The play time of each station's arrival, taken out of the posts: whole seconds since the
    // game screen opened.
    std::vector<int> TakePlayTimes() {
        std::lock_guard lock(mutex);
        std::vector<int> seconds;
        for (auto it = posts.begin(); it != posts.end();) {
            if (it->at(0).second != "TotalTime") {
                ++it;
                continue;
            }
            EXPECT_EQ(it->size(), 3u);
            seconds.push_back(std::stoi(it->at(2).second));
            it = posts.erase(it);
        }
        std::sort(seconds.begin(), seconds.end());
        return seconds;
    }

    std::mutex mutex;
    std::multiset<Post> posts;
    std::set<std::string> eventIds;
    std::set<std::string> queries;
    testing_support::LoopbackServer server;
    testing_support::TempDir dir;
    app::Options options;
    std::unique_ptr<app::App> app;
    std::unique_ptr<app::HeadlessFrontEnd> frontEnd;
    std::ostringstream out;
};

const Post kLaunched{{"task", "GameLaunched"}, {"date", "1001s"}, {"measure", "1"}};

Post Finished(std::string_view category) {
    return Post{{"task", std::string(category)}, {"action", "Finished"}, {"label", "success"},
                {"date", "1001s"},                {"measure", "0"},      {"level", "0"}};
}

TEST_F(NumbersStatistics, AFaultlessEasyRoundPostsEachEventOnceWithItsFieldsInOrder) {
    auto& player = Start();
    while (player.roundsReported() < 1 && frontEnd->Frame() && app->engine().time() < 300) {}
    ASSERT_EQ(player.roundsReported(), 1) << out.str();
    AwaitPosts(12);

    std::multiset<Post> expected{kLaunched};
    for (int i = 0; i < 3; ++i) expected.insert(Finished("CompareTask"));        // which number
    for (int i = 0; i < 6; ++i) expected.insert(Finished("SimpleNumberTask"));   // most shapes, which is not a number
    expected.insert(Finished("ArrangeTask"));
    // The station's play time: whole seconds since the game screen opened, the round's length.
    const auto times = TakePlayTimes();
    ASSERT_EQ(times.size(), 1u);
    EXPECT_GT(times[0], 10);
    std::lock_guard lock(mutex);
    EXPECT_EQ(posts, expected);
    EXPECT_EQ(queries, (std::set<std::string>{"id=" + numbers::GetDeviceIDSHA1("tablet-7") + "&setLng=en&game_id=math"}));
}

// The category a task of a round entry reports under; the two timed games report each right tap
// or pair, the puzzle nothing.
std::string_view CategoryOf(std::string_view initializer) {
    if (initializer == "InitializeWhichNumberTask" || initializer == "InitializeXShapesTask") return "CompareTask";
    if (initializer == "InitializeMostShapesTask" || initializer == "InitializeLeastShapesTask" ||
        initializer == "InitializeWhichNotNumberTask" || initializer == "InitializeSmallestNumberTask" ||
        initializer == "InitializeBiggestNumberTask")
        return "SimpleNumberTask";
    if (initializer == "InitializeCountTask") return "CountObjectTask";
    if (initializer == "InitializeCalculationTask") return "CalculationTask";
    if (initializer == "InitializeArrangeObjectsTask") return "ArrangeTask";
    if (initializer == "InitializePatternTask") return "LogicTask";
    if (initializer == "InitializeBalloonTapTask") return "MiniGameTask1";
    if (initializer == "InitializePairsTask") return "MiniGameTask";
    if (initializer == "InitializePuzzleTask") return "";
    ADD_FAILURE() << "no category known for " << initializer;
    return "";
}

// A round as it was built: the list it plays, how many tasks it holds before its station, and
// the right taps or pairs of each of its timed games by place in the list.
struct PlayedRound {
    quarn::enums::GameDifficulty difficulty;
    bool afterReward;
    int tasks = 0;
    std::map<std::size_t, int> timedScores;
};

TEST_F(NumbersStatistics, AWholeFaultlessGamePostsExactlyTheEventsOfTheListsItPlayed) {
    options.seed = 8;
    auto& player = Start();
    std::vector<PlayedRound> rounds;
    const numbers::NumberloopBaseTask* lastStation = nullptr;
    while (!player.gameOver() && frontEnd->Frame() && app->engine().time() < 1500) {
        auto* driver = numbers::NumberloopGameManager::Existing();
        if (!driver) continue;
        const auto list = driver->taskListInUse();
        auto* station = list.empty() ? nullptr : dynamic_cast<numbers::Station*>(list.back());
        if (!station) continue;
        if (station != lastStation && !station->isSuccessScreen()) {
            // A new round's list is built: the driver's difficulty and list choice made it.
            lastStation = station;
            const auto tasks = std::count_if(list.begin(), list.end(),
                                             [](auto* task) { return !dynamic_cast<numbers::Station*>(task); });
            rounds.push_back({driver->gameDifficulty(), driver->incrementDifficultyAfterReward(), static_cast<int>(tasks), {}});
        }
        if (rounds.empty() || station->isSuccessScreen()) continue;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (auto* balloons = dynamic_cast<numbers::BalloonTapTask*>(list[i])) rounds.back().timedScores[i] = balloons->taskScore();
            if (auto* pairs = dynamic_cast<numbers::PairsTask*>(list[i])) rounds.back().timedScores[i] = pairs->taskScore();
        }
    }
    ASSERT_TRUE(player.gameOver()) << out.str();
    ASSERT_EQ(rounds.size(), 6u);
    EXPECT_NE(out.str().find("Game over: 6 rounds, 264 points, 0 mistakes"), std::string::npos) << out.str();

    // Every task of each list played reports its right answer once, each right tap or pair of a
    // timed game once, and no failure.
    std::multiset<Post> expected{kLaunched};
    for (const auto& round : rounds) {
        SCOPED_TRACE(quarn::enums::ToString(round.difficulty) + (round.afterReward ? " after reward" : ""));
        int tasks = 0, timedGames = 0, timedScore = 0;
        for (const auto& [place, score] : round.timedScores) timedScore += score;
        for (const auto& entry : numbers::RoundTable(round.difficulty, round.afterReward)) {
            tasks += entry.count;
            const auto category = CategoryOf(entry.initializer);
            if (category == "MiniGameTask1" || category == "MiniGameTask") {
                timedGames += entry.count;
                for (int i = 0; i < timedScore; ++i) expected.insert(Finished(category));
            } else if (!category.empty()) {
                for (int i = 0; i < entry.count; ++i) expected.insert(Finished(category));
            }
        }
        EXPECT_EQ(round.tasks, tasks) << "the round plays its whole list";
        EXPECT_EQ(static_cast<int>(round.timedScores.size()), timedGames);
        if (timedGames > 0) {
            EXPECT_GT(timedScore, 0) << "a timed game without a right pair sends nothing to check";
        }
    }
    AwaitPosts(expected.size() + 7);

    // Six stations and the success station send the play time, later ones more.
    const auto times = TakePlayTimes();
    ASSERT_EQ(times.size(), 7u);
    EXPECT_LT(times.front(), times.back());
    EXPECT_LE(times.back(), static_cast<int>(app->engine().time()));
    std::lock_guard lock(mutex);
    EXPECT_EQ(posts, expected);
    EXPECT_EQ(queries, (std::set<std::string>{"id=" + numbers::GetDeviceIDSHA1("tablet-7") + "&setLng=en&game_id=math"}));
}

}  // namespace
