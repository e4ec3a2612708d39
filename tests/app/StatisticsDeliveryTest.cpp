// The play statistics through whole runs of the app: a numbers round played while the service
// is down reaches it once at the next start; the program killed (SIGKILL) while a post is on its
// way loses nothing and repeats nothing the service keeps; the letters build posts its answers
// under its own game id; every install (data folder) is its own device.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayRun.h"
#include "core/Statistics.h"
#include "core/StatisticsOutbox.h"
#include "engine/platform/DeviceId.h"
#include "engine/scene/Engine.h"
#include "tests/support/StatisticsServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

// The tests drive the app in two ways: AppRun steps it frame by frame inside this process, and
// Spawn starts the real program as a child that can be killed. Unsent events pass from one run to
// the next through the outbox in the data folder, while a Service on a local port records the
// posts in the order they arrive. A test then compares the event ids left in the folder with those
// that arrived. A run has to end before another opens the same folder, and the settings file has
// to name the service before a run starts.
extern char** environ;

namespace {

using core::StatisticsOutbox;
using testing_support::StepUntil;
using testing_support::TempDir;

using Service = testing_support::StatisticsServer;
using testing_support::DeadPort;

std::filesystem::path SettingsFile(const TempDir& dir, const std::string& url) {
    const auto file = dir / "settings.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before an app reads it. The url goes in unescaped and must hold no quote or backslash.
    std::ofstream(file) << R"({"statisticsUrl": ")" << url << R"("})";
    return file;
}

// One run of the app in this process, headless.
class AppRun {
public:
    // The options are filled in before the App is built from them. A failed start is reported with
    // EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow.
    AppRun(const std::string& build, const std::filesystem::path& data, const std::filesystem::path& settings,
        bool autoplay) {
        options.build = build;
        options.headless = true;
        options.autoplay = autoplay;
        options.dataDir = data;
        options.settingsFile = settings;
        options.seed = 5;
        app = std::make_unique<app::App>(options, testing_support::ContentRoot());
        EXPECT_TRUE(app->Start());
        frontEnd = std::make_unique<app::HeadlessFrontEnd>(app->engine());
        if (autoplay) player = &app::StartAutoplay(app->engine(), options, false, out);
    }
    // The destructor's body runs before the members are destroyed, so the engine quits while the
    // front end and the autoplayer's output stream still exist.
    ~AppRun() { app->engine().Quit(); }

    // The loop ends when the rounds are reported, when a frame returns false or when engine time
    // reaches 600; the check after it tells success from the other two. It needs a run made with
    // autoplay, since player is null otherwise.
    void PlayRounds(int rounds) {
        while (player->roundsReported() < rounds && frontEnd->Frame() && app->engine().time() < 600) {}
        ASSERT_EQ(player->roundsReported(), rounds) << out.str();
    }
    // Looked up afresh on each call, and null when the engine has no such object, which is why
    // Deliver tests it before asking what is waiting.
    const StatisticsOutbox* outbox() { return app->engine().FindObjectOfType<StatisticsOutbox>(); }
    // Steps until the outbox has nothing left to send.
    void Deliver() {
        ASSERT_TRUE(StepUntil([&] { frontEnd->Frame(); }, [&] { return outbox() && outbox()->waiting().empty(); }));
        // Ten more frames after the outbox empties leave room for a surplus post to arrive and
        // upset the exact counts the tests make.
        for (int i = 0; i < 10; ++i) frontEnd->Frame();
    }

    app::Options options;
    std::unique_ptr<app::App> app;
    std::unique_ptr<app::HeadlessFrontEnd> frontEnd;
    app::AutoplayRun* player = nullptr;
    std::ostringstream out;
};

// For "id=ab12&setLng=en" the value starts at 3, the next '&' is at 7, and 4 characters come back:
// "ab12". Without a '&' the rest of the query is taken. The first "id=" wins, so the id must stand
// before "game_id=", which contains the same text.
std::string IdOf(const std::string& query) {
    const auto start = query.find("id=") + 3;
    return query.substr(start, query.find('&', start) - start);
}

TEST(StatisticsDelivery, ARoundPlayedWhileTheServiceIsDownReachesItOnceInOrderAtTheNextStart) {
    TempDir dir;
    // One port number serves both halves: nothing answers on it during the first run, and the
    // Service is opened on it before the second.
    const int port = DeadPort();
    const auto settings = SettingsFile(dir, "http://127.0.0.1:" + std::to_string(port) + "/stats");
    std::vector<std::string> played;
    {
        AppRun run("numbers", dir / "data", settings, true);
        run.PlayRounds(1);
        // The ids are copied out here because the outbox goes away with the run at the end of this
        // block.
        for (const auto& event : run.outbox()->waiting()) played.push_back(event.eventId);
    }
    // The launch, nine compare tasks, the arrange task and the station's play time.
    ASSERT_EQ(played.size(), 12u);
    EXPECT_EQ(testing_support::OutboxEventIds(dir / "data"), played) << "kept in the data folder on quit";

    Service service(port);
    // On another port the second run would post to an address where nobody listens, so the test
    // stops here.
    ASSERT_EQ(service.server.port(), port);
    AppRun later("numbers", dir / "data", settings, false);
    later.Deliver();
    const auto arrivals = service.arrivals();
    ASSERT_EQ(arrivals.size(), 13u) << "the kept events and the new launch, each once";
    // Arrivals 0 to 11 must be the twelve kept events in their old order; index 12 is the launch
    // of the second run.
    for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(arrivals[i].eventId, played[i]) << i;
    EXPECT_EQ(arrivals.front().fields.front().second, "GameLaunched");
    EXPECT_EQ(arrivals[11].fields.front().second, "TotalTime");
    EXPECT_EQ(arrivals.back().fields.front().second, "GameLaunched");
    std::set<std::string> ids;
    for (const auto& arrival : arrivals) ids.insert(IdOf(arrival.query));
    ASSERT_EQ(ids.size(), 1u) << "one device across the two starts";
    EXPECT_NE(*ids.begin(), core::GetDeviceIDSHA1("desktop"));
    EXPECT_EQ(*ids.begin(), core::GetDeviceIDSHA1(later.app->engine().deviceId()));
}

TEST(StatisticsDelivery, TwoInstallsAreTwoDevicesAndAGivenIdStillWins) {
    TempDir dir;
    Service service;
    const auto settings = SettingsFile(dir, service.url());
    std::string first, second, again;
    {
        AppRun run("numbers", dir / "first", settings, false);
        first = run.app->engine().deviceId();
    }
    {
        AppRun run("numbers", dir / "second", settings, false);
        second = run.app->engine().deviceId();
    }
    {
        // The first folder is opened a second time, after its earlier run has ended, and must give
        // the same id as before.
        AppRun run("numbers", dir / "first", settings, false);
        again = run.app->engine().deviceId();
    }
    EXPECT_TRUE(engine::IsDeviceId(first)) << first;
    EXPECT_NE(first, second);
    EXPECT_EQ(first, again);
    app::Options options;
    options.build = "numbers";
    options.headless = true;
    options.dataDir = dir / "first";
    options.deviceId = "tablet-7";
    // This app is built but not started, and the folder already belongs to a device, so the id
    // given in the options has to override the one found there.
    app::App given(options, testing_support::ContentRoot());
    EXPECT_EQ(given.engine().deviceId(), "tablet-7");
}

// The letters build's Easy round: its ten tasks, each right once (the autoplayer makes no
// mistake), the launch and the play time at the round's end, all under "game_id=letters".
TEST(StatisticsDelivery, TheLettersGamePostsItsAnswersUnderItsOwnGameId) {
    TempDir dir;
    Service service;
    AppRun run("letters", dir / "data", SettingsFile(dir, service.url()), true);
    run.PlayRounds(1);
    run.Deliver();
    // A multiset, since several answers give the same text and a set would merge them, hiding a
    // missing or doubled post.
    std::multiset<std::string> events;
    std::set<std::string> queries;
    for (const auto& arrival : service.arrivals()) {
        std::string event;
        // The date differs from run to run and is left out. The rest is joined in order, as in
        // "task=MemoryTask action=Finished label=success measure=0 level=0".
        for (const auto& [name, value] : arrival.fields)
            if (name != "date") event += (event.empty() ? "" : " ") + name + "=" + value;
        events.insert(event);
        queries.insert(arrival.query);
        EXPECT_TRUE(core::IsEventId(arrival.eventId));
    }
    const std::string success = " action=Finished label=success measure=0 level=0";
    std::multiset<std::string> expected{"task=GameLaunched measure=1"};
    for (const char* task : {"WhichLetterTask", "WhichLetterTask", "WhichLetterTask", "MemoryTask", "TouchLetterTask",
                             "TouchLetterTask", "TouchLetterTask", "DragLettersTask", "DragLettersTask", "DragLettersTask"})
        expected.insert(std::string("task=") + task + success);
    std::string playTime;
    for (const auto& event : events)
        if (event.rfind("task=TotalTime", 0) == 0) playTime = event;
    EXPECT_FALSE(playTime.empty());
    // The play time is taken out because its measure is not fixed. Erasing by iterator removes one
    // entry only, so a second TotalTime would stay and fail the comparison; the guard matters
    // because erasing end() is undefined.
    if (!playTime.empty()) events.erase(events.find(playTime));
    EXPECT_EQ(events, expected);
    EXPECT_EQ(queries, (std::set<std::string>{"id=" + core::GetDeviceIDSHA1(run.app->engine().deviceId()) +
                                              "&setLng=en&game_id=letters"}));
}

// The program itself, as a child process with its output in a file.
pid_t Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which outlive the call to posix_spawn.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Descriptor 1 must be opened first; copying it to 2 then sends both outputs to the same file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // The first argument is used as a path, without a search of PATH, and the child inherits this
    // process's environment. Failure comes back as a non-zero result, which turns into -1 for the
    // caller.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

TEST(StatisticsDelivery, TheProgramKilledWhileAPostIsOnItsWayLosesNothingAndTheServiceKeepsEachEventOnce) {
    TempDir dir;
    Service service;
    service.stallFrom = 4;
    const auto settings = SettingsFile(dir, service.url());
    const auto data = dir / "data";
    const pid_t pid = Spawn({LEARNAPP_PROGRAM, "numbers", "--headless", "--autoplay", "--seed", "5", "--data-dir",
                             data.string(), "--settings", settings.string()},
                            dir / "run.log");
    ASSERT_GT(pid, 0);
    // The fourth post is held; the game goes on and queues more behind it.
    const bool queued = StepUntil([] {}, [&] { return service.stalled && testing_support::OutboxEventIds(data).size() >= 4; });
    // The child is killed and reaped before any check can leave the test, so a failed wait leaves
    // no process behind and nothing still writes to the folder when it is read.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(queued) << "the run got no further than " << service.arrivals().size() << " posts";
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto sent = service.eventIds();
    ASSERT_EQ(sent.size(), 4u);
    const auto kept = testing_support::OutboxEventIds(data);
    ASSERT_NE(std::find(kept.begin(), kept.end(), sent.back()), kept.end()) << "the post on its way stays in the outbox";

    service.stallFrom = 0;
    service.server.released = true;
    AppRun later("numbers", data, settings, false);
    later.Deliver();
    const auto arrivals = service.eventIds();
    // With a, b, c, d sent, d, e, f, g kept and L the new launch, the arrivals are a b c d d e f g
    // L. Dropping the first four and the last leaves d e f g, which must equal what was kept.
    const std::vector<std::string> again(arrivals.begin() + 4, arrivals.end() - 1);
    EXPECT_EQ(again, kept) << "the kept events, in order, each once";
    // What the service keeps: every event once, in the order the game made them.
    ASSERT_EQ(std::set<std::string>(sent.begin(), sent.end()).size(), sent.size()) << "no repeat before the kill";
    // In the same example this becomes a b c d e f g L: d is both sent and kept, so it is not
    // added again.
    std::vector<std::string> expected(sent);
    for (const auto& id : kept)
        if (std::find(sent.begin(), sent.end(), id) == sent.end()) expected.push_back(id);
    expected.push_back(arrivals.back());
    std::vector<std::string> events;
    // Keeps the first arrival of each id, so the second d drops out and the order is unchanged.
    for (const auto& id : arrivals)
        if (std::find(events.begin(), events.end(), id) == events.end()) events.push_back(id);
    EXPECT_EQ(events, expected);
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(core::EventIdMilliseconds(events[i - 1]), core::EventIdMilliseconds(events[i])) << i;
    EXPECT_EQ(service.arrivals().back().fields.front().second, "GameLaunched");
}

}  // namespace
