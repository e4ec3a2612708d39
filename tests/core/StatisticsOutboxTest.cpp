// The statistics outbox against a real HTTP server on loopback: events go in order, each with
// its event id last; what cannot be delivered now waits in the data folder and goes at the next
// chance, once; refused events are dropped; the outbox is bounded; a damaged file is set aside;
// an outage costs one log line a minute.

#include "core/Statistics.h"
#include "core/StatisticsOutbox.h"
#include "engine/scene/Engine.h"
#include "tests/support/StatisticsServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace {

using core::StatisticsOutbox;
using testing_support::LogCapture;
using testing_support::StepUntil;
using testing_support::TempDir;
using testing_support::TestWorld;

// Every post and every hand-written file event carries this one device id, so the expected query
// strings below can be spelled out in full.
const std::string kDevice(40, 'a');

using Service = testing_support::StatisticsServer;
using testing_support::DeadPort;
using testing_support::FileText;

std::string DeadUrl(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/stats"; }

// Sets nothing but the folder and the address. Tests that leave the folder out find the file
// through world.dataDir(). Those that pass one need the folder before the world exists, to put a
// file in it or to share it between two worlds.
engine::EngineConfig WithUrl(const std::string& url, const std::filesystem::path& data = {}) {
    engine::EngineConfig config;
    config.dataDir = data;
    config.settings.Set("statisticsUrl", url);
    return config;
}

// The tests find the task through fields.front() and the measure through fields[4], so a new field
// order in StatisticsForm breaks them. The measure serves as a serial number wherever the order of
// events is checked.
engine::FormFields Event(const std::string& task, int measure = 0) {
    return core::StatisticsForm(task, "Finished", "success", measure, 0, 1001);
}

std::filesystem::path OutboxFile(TestWorld& world) { return world.dataDir() / StatisticsOutbox::kFileName; }

std::vector<std::string> FileEventIds(TestWorld& world) { return testing_support::OutboxEventIds(world.dataDir()); }

// One fixed time is used for all the ids, so the time part is the same in each and only the random
// part can keep the thousand apart in the set.
TEST(StatisticsEventId, IsAVersion7UuidInLowerCaseTextThatStartsWithItsMilliseconds) {
    const auto now = std::chrono::system_clock::now();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        const auto id = core::NewEventId(now);
        ASSERT_TRUE(core::IsEventId(id)) << id;
        ASSERT_EQ(id.size(), 36u);
        EXPECT_EQ(core::EventIdMilliseconds(id), static_cast<std::uint64_t>(milliseconds));
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000u) << "the random part differs";
    // The milliseconds lead the text, so comparing two ids as plain strings puts the earlier one
    // first. One millisecond is the smallest step that must show.
    EXPECT_LT(core::NewEventId(now), core::NewEventId(now + std::chrono::milliseconds(1)));
    // Each entry breaks one rule: a digit short (35 characters), version 6 in place of 7, a
    // variant digit c outside 8 to b, upper case, an x where the first hyphen belongs, and no
    // text. The line after the loop accepts the same id unspoilt, which shows that those changes
    // alone cause the refusals.
    for (const char* bad : {"0190a4b2-7c1d-7e3f-8a4b-5c6d7e8f9a0", "0190a4b2-7c1d-6e3f-8a4b-5c6d7e8f9a0b",
                            "0190a4b2-7c1d-7e3f-ca4b-5c6d7e8f9a0b", "0190A4B2-7C1D-7E3F-8A4B-5C6D7E8F9A0B",
                            "0190a4b2x7c1d-7e3f-8a4b-5c6d7e8f9a0b", ""})
        EXPECT_FALSE(core::IsEventId(bad)) << bad;
    EXPECT_TRUE(core::IsEventId("0190a4b2-7c1d-7e3f-8a4b-5c6d7e8f9a0b"));
}

// Game and measure vary with the index, so an event that is swapped, repeated or mixed with its
// neighbour shows up in the query or in the fields.
TEST(StatisticsOutbox, EventsGoInOrderEachOnceWithItsEventIdLastAndTheOtherFieldsAsTheyAre) {
    Service service;
    TestWorld world(WithUrl(service.url()));
    auto& outbox = StatisticsOutbox::Of(world.engine());
    EXPECT_EQ(&StatisticsOutbox::Of(world.engine()), &outbox) << "one outbox per run";
    for (int i = 0; i < 5; ++i) outbox.Post(i % 2 ? "letters" : "math", kDevice, "FI", Event("Task" + std::to_string(i), i));
    // The ids are copied before the first frame, because delivered events leave waiting() and
    // could not be asked for their ids afterwards. Post has therefore already given each event its
    // id.
    std::vector<std::string> posted;
    for (const auto& event : outbox.waiting()) posted.push_back(event.eventId);
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return outbox.waiting().empty(); }));
    // Ten more frames give a wrongly repeated post the chance to arrive before the arrivals are
    // counted.
    world.Frames(10);
    const auto arrivals = service.arrivals();
    ASSERT_EQ(arrivals.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The language was posted as FI and has to arrive as fi. Even indexes belong to math and
        // odd ones to letters.
        EXPECT_EQ(arrivals[i].query, "id=" + kDevice + "&setLng=fi&game_id=" + (i % 2 ? "letters" : "math"));
        EXPECT_EQ(arrivals[i].fields, Event("Task" + std::to_string(i), i));
        EXPECT_EQ(arrivals[i].eventId, posted[i]);
    }
    // The file may go on listing delivered events until kLazySave has passed, so the check waits
    // slightly longer than that.
    world.Seconds(StatisticsOutbox::kLazySave + 0.1);
    EXPECT_TRUE(FileEventIds(world).empty()) << FileText(OutboxFile(world));
    EXPECT_EQ(outbox.PageLink("math", kDevice, "RU"), service.url() + "?id=" + kDevice + "&setLng=ru&game_id=math");
}

// A service that does not take the event now: the event waits in the file and goes, once, when
// the service takes it again.
struct Outage {
    // Becomes the last part of the test's name, so it has to be letters and digits without spaces.
    const char* name;
    int status;
    const char* retryAfter;
};

class StatisticsOutage : public testing::TestWithParam<Outage> {};

// The service fails from the first post on. The test lets at least one retry happen, compares
// memory, file and log, then lets the service recover and counts what arrived in both phases.
TEST_P(StatisticsOutage, KeepsTheEventsInTheFileAndDeliversEachOnceInOrderWhenTheServiceIsBack) {
    const auto& outage = GetParam();
    Service service;
    service.status = outage.status;
    service.retryAfter = outage.retryAfter;
    LogCapture log;
    TestWorld world(WithUrl(service.url()));
    auto& outbox = StatisticsOutbox::Of(world.engine());
    for (int i = 0; i < 3; ++i) outbox.Post("math", kDevice, "EN", Event("Task" + std::to_string(i)));
    // Two arrivals prove that a retry took place. An empty sending() means no post is in flight,
    // so the arrivals copied below cannot grow before the service is switched back.
    ASSERT_TRUE(StepUntil([&] { world.Frame(); },
                          [&] { return service.arrivals().size() >= 2 && outbox.sending().empty(); }));
    EXPECT_EQ(outbox.waiting().size(), 3u);
    EXPECT_EQ(FileEventIds(world).size(), 3u);
    EXPECT_TRUE(log.Contains("statistics post Task0 failed")) << outage.name;
    const auto tries = service.arrivals();
    // A failed event blocks those behind it, which is what keeps the order: Task1 and Task2 are
    // not tried while Task0 still fails.
    for (const auto& arrival : tries) EXPECT_EQ(arrival.eventId, tries[0].eventId) << "the oldest is tried again first";

    service.status = 200;
    service.retryAfter.clear();
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return outbox.waiting().empty(); }));
    world.Seconds(StatisticsOutbox::kLazySave + 0.1);
    const auto kept = service.kept();
    ASSERT_EQ(kept.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kept[i].fields.front().second, "Task" + std::to_string(i));
    // Here arrivals() counts failed tries too, while kept() holds just the three that were taken.
    // With two failed tries the total is 5: Task0 three times, Task1 and Task2 once each.
    EXPECT_EQ(service.arrivals().size(), tries.size() + 3) << "the oldest once more, the others once";
    EXPECT_TRUE(FileEventIds(world).empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, StatisticsOutage,
                         testing::Values(Outage{"ServerError", 500, ""}, Outage{"Unavailable", 503, ""},
                                         Outage{"TooFast", 429, "1"}, Outage{"RequestTimeout", 408, ""}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Posts go one at a time, so a slow service gets every event, however many wait: none waits
// behind the others for its time-out to run out.
TEST(StatisticsOutbox, ASlowServiceGetsEveryEventInOrder) {
    // Thirty answers of 100 ms one after another take about 3 s in all. The short time-out set
    // below must therefore count from the moment a post is sent and not from the moment its event
    // was queued.
    Service service;
    service.answerAfter = std::chrono::milliseconds(100);
    auto config = WithUrl(service.url());
    config.settings.Set("webTimeout", "1");
    TestWorld world(std::move(config));
    auto& outbox = StatisticsOutbox::Of(world.engine());
    const int events = 30;
    for (int i = 0; i < events; ++i) outbox.Post("math", kDevice, "EN", Event("Task", i));
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return outbox.waiting().empty(); }));
    const auto kept = service.kept();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(events));
    for (int i = 0; i < events; ++i) EXPECT_EQ(kept[i].fields[4].second, std::to_string(i));
}

TEST(StatisticsOutbox, ARetryAfterIsWaitedInEngineTime) {
    Service service;
    service.status = 429;
    service.retryAfter = "30";
    TestWorld world(WithUrl(service.url()));
    StatisticsOutbox::Of(world.engine()).Post("math", kDevice, "EN", Event("Task"));
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return !service.arrivals().empty(); }));
    // The service sees the request before the outbox has its answer, so a second wait is needed.
    // Only when nothing is being sent has the refusal been taken in and the waiting begun.
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return StatisticsOutbox::Of(world.engine()).sending().empty(); }));
    const double refusedAt = world->time();
    // The service would take the event from here on, so the requested delay is the one thing still
    // holding it back.
    service.status = 200;
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return service.arrivals().size() == 2; }));
    // The outbox may have begun its wait slightly before the time read above, hence the 0.1 s of
    // slack. With a refusal at 2 s the second arrival may not come before 31.9 s.
    EXPECT_GE(world->time(), refusedAt + 29.9);
}

TEST(StatisticsOutbox, AServiceThatIsDownGetsTheEventsAtTheNextStart) {
    // The port is chosen first and used again for the service below, because the address in the
    // world's settings stays the same across the restart.
    const int port = DeadPort();
    TestWorld world(WithUrl(DeadUrl(port)));
    std::vector<std::string> posted;
    {
        // The block ends the use of this outbox reference before the restart. The code after it
        // asks the new run for its own outbox.
        LogCapture log;
        auto& outbox = StatisticsOutbox::Of(world.engine());
        for (int i = 0; i < 4; ++i) outbox.Post("math", kDevice, "EN", Event("Task" + std::to_string(i)));
        for (const auto& event : outbox.waiting()) posted.push_back(event.eventId);
        ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return log.Contains("statistics post Task0 failed"); }));
        world->Quit();
    }
    // The ids in the file must match in value and in order, since the next run sends them in file
    // order.
    EXPECT_EQ(FileEventIds(world), posted);

    Service service(port);
    ASSERT_EQ(service.server.port(), port);
    world.Restart();
    auto& outbox = StatisticsOutbox::Of(world.engine());
    // The four events are there before any frame has run, so an event posted now lines up behind
    // them and arrives fifth.
    ASSERT_EQ(outbox.waiting().size(), 4u);
    outbox.Post("math", kDevice, "EN", Event("Later"));
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return outbox.waiting().empty(); }));
    world.Frames(10);
    const auto arrivals = service.arrivals();
    ASSERT_EQ(arrivals.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(arrivals[i].eventId, posted[i]);
    EXPECT_EQ(arrivals[4].fields.front().second, "Later");
}

TEST(StatisticsOutbox, OnQuitAPostInFlightIsWaitedForBrieflyThenKeptForTheNextStart) {
    Service service;
    // From the first request on, the service takes the post but holds back its answer, so the
    // event is still in flight when the run quits.
    service.stallFrom = 1;
    TestWorld world(WithUrl(service.url()));
    auto& outbox = StatisticsOutbox::Of(world.engine());
    outbox.Post("math", kDevice, "EN", Event("Stalled"));
    const auto eventId = outbox.waiting().front().eventId;
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return !service.arrivals().empty(); }));
    // Quit blocks the calling thread, so the wait is measured on the real clock and not in engine
    // time. The upper bound allows five more seconds for a slow machine.
    const auto before = std::chrono::steady_clock::now();
    world->Quit();
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_GE(waited, StatisticsOutbox::kQuitWait);
    EXPECT_LT(waited, StatisticsOutbox::kQuitWait + std::chrono::seconds(5));
    // Without an answer nobody can tell whether the event was taken, so it has to stay in the file
    // under the same id.
    EXPECT_EQ(FileEventIds(world), std::vector<std::string>{eventId});

    service.stallFrom = 0;
    service.server.released = true;
    world.Restart();
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return StatisticsOutbox::Of(world.engine()).waiting().empty(); }));
    const auto kept = service.kept();
    ASSERT_EQ(kept.size(), 1u);
    // The id is stored with the event and not made anew on loading, so a repeat after the restart
    // can be recognised as the same event.
    EXPECT_EQ(kept[0].eventId, eventId);
}

TEST(StatisticsOutbox, AnEventTheServiceRefusesIsDroppedWithOneLineAndTheNextGoes) {
    Service service;
    // A 400 is final, unlike the 408, 429, 500 and 503 of the outage cases above, after which the
    // event is kept and tried again.
    service.status = 400;
    LogCapture log;
    TestWorld world(WithUrl(service.url()));
    auto& outbox = StatisticsOutbox::Of(world.engine());
    outbox.Post("math", kDevice, "EN", Event("Refused"));
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return outbox.waiting().empty(); }));
    service.status = 200;
    outbox.Post("math", kDevice, "EN", Event("Taken"));
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return outbox.waiting().empty(); }));
    // Waiting out the longest retry interval would bring any retry of the refused event to light
    // as a third arrival.
    world.Seconds(StatisticsOutbox::kLongestRetry);
    const auto arrivals = service.arrivals();
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[1].fields.front().second, "Taken");
    EXPECT_EQ(log.Count("refused the statistics post Refused"), 1u);
    // Together with the count before it, this shows that the refusal is the only line the outbox
    // wrote.
    EXPECT_EQ(log.Count("StatisticsOutbox"), 1u);
}

// The measures run from 0 to kCapacity + 4, so events 0 to 4 have to go, leaving 5 at the front
// and kCapacity + 4 at the back. All five losses share one log line.
TEST(StatisticsOutbox, WhenFullTheOldestEventsGoWithOneLine) {
    LogCapture log;
    TestWorld world(WithUrl(DeadUrl(DeadPort())));
    auto& outbox = StatisticsOutbox::Of(world.engine());
    const int extra = 5;
    for (int i = 0; i < static_cast<int>(StatisticsOutbox::kCapacity) + extra; ++i)
        outbox.Post("math", kDevice, "EN", Event("Task", i));
    // One frame is enough for new events to reach the file; no wait of kLazySave is needed here as
    // it is after deliveries.
    world.Frame();
    ASSERT_EQ(outbox.waiting().size(), StatisticsOutbox::kCapacity);
    EXPECT_EQ(outbox.waiting().front().fields[4].second, std::to_string(extra));
    EXPECT_EQ(outbox.waiting().back().fields[4].second, std::to_string(StatisticsOutbox::kCapacity + extra - 1));
    EXPECT_EQ(FileEventIds(world).size(), StatisticsOutbox::kCapacity);
    EXPECT_EQ(log.Count("its most"), 1u);
    world.Restart();
    EXPECT_EQ(StatisticsOutbox::Of(world.engine()).waiting().size(), StatisticsOutbox::kCapacity);
}

// A damaged outbox file is kept aside byte for byte, logged once, and the events that could be
// read go on their way.
struct Damage {
    const char* name;
    std::string text;
    // How many events of the text are still readable, and so the number expected both in waiting()
    // and at the service.
    std::size_t eventsKept;
};

// Nothing is escaped or checked, so a caller can spoil exactly one part of an otherwise whole
// event by passing a bad id or language.
std::string GoodEvent(const std::string& task, const std::string& eventId, const std::string& language = "en") {
    return R"({"game":"math","id":")" + kDevice + R"(","setLng":")" + language + R"(","fields":[["task",")" + task +
           R"("]],"event_id":")" + eventId + R"("})";
}
const std::string kId1 = "0190a4b2-7c1d-7e3f-8a4b-5c6d7e8f9a01", kId2 = "0190a4b2-7c1d-7e3f-8a4b-5c6d7e8f9a02";

class DamagedOutbox : public testing::TestWithParam<Damage> {};

TEST_P(DamagedOutbox, IsSetAsideWithOneLineAndWhatCouldBeReadIsSent) {
    const auto& damage = GetParam();
    Service service;
    TempDir data;
    // The file has to be there before the world starts. The unnamed stream is closed at the end of
    // this statement, so the text is on disk by the time the outbox reads it.
    std::ofstream(data / std::string(StatisticsOutbox::kFileName)) << damage.text;
    LogCapture log;
    TestWorld world(WithUrl(service.url(), data.path()));
    auto& outbox = StatisticsOutbox::Of(world.engine());
    EXPECT_EQ(log.Count("is damaged"), 1u);
    EXPECT_EQ(FileText(data / (std::string(StatisticsOutbox::kFileName) + ".bad.1")), damage.text);
    ASSERT_EQ(outbox.waiting().size(), damage.eventsKept);
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return outbox.waiting().empty(); }));
    world.Seconds(StatisticsOutbox::kLazySave + 0.1);
    EXPECT_EQ(service.kept().size(), damage.eventsKept);
    EXPECT_TRUE(FileEventIds(world).empty());
    // The same log capture covers both runs, so a count that stays at one means the second start
    // found nothing wrong.
    world.Restart();
    EXPECT_EQ(log.Count("is damaged"), 1u) << "the file written again is whole";
}

// The first four texts give no events at all; TooDeep nests 5000 arrays. In OneBadEvent the middle
// id x is no event id, so 2 of 3 remain. In AQueryInTheLanguage the language would smuggle a
// second game_id into the query, so that event is left out and 1 of 2 remains.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedOutbox,
    testing::Values(Damage{"NotJson", "{\"events\": [", 0}, Damage{"NotAnObject", "[1, 2, 3]", 0},
                    Damage{"NoList", R"({"events": 7})", 0}, Damage{"TooDeep", std::string(5000, '[') + std::string(5000, ']'), 0},
                    Damage{"OneBadEvent", R"({"events":[)" + GoodEvent("A", kId1) + "," + GoodEvent("B", "x") + "," + GoodEvent("C", kId2) + "]}", 2},
                    Damage{"AQueryInTheLanguage", R"({"events":[)" + GoodEvent("A", kId1, "en&game_id=x") + "," + GoodEvent("C", kId2) + "]}", 1}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(StatisticsOutbox, AnOutageLogsOneLineAMinuteWithTheFailuresFoldedIn) {
    Service service;
    service.status = 503;
    LogCapture log;
    TestWorld world(WithUrl(service.url()));
    auto& outbox = StatisticsOutbox::Of(world.engine());
    outbox.Post("math", kDevice, "EN", Event("Task"));
    // Posts every few seconds at first, then every minute of engine time.
    ASSERT_TRUE(StepUntil([&] { world.Seconds(0.5); }, [&] { return service.arrivals().size() >= 8; }));
    const auto minutes = world->time() / 60;
    const auto lines = log.Count("statistics post Task failed");
    EXPECT_GE(lines, 1u);
    // At most one line is allowed for each minute begun. After 150 s, for example, the bound is
    // 3.5, so three lines pass and four fail.
    EXPECT_LE(static_cast<double>(lines), minutes + 1) << "after " << world->time() << " s";
    EXPECT_TRUE(log.Contains("more since the last line"));
    service.status = 200;
    // The next try can be up to a minute of engine time away and is approached here in single
    // frames, so this wait gets a longer limit.
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return outbox.waiting().empty(); }, std::chrono::minutes(2)));
    EXPECT_EQ(service.kept().size(), 1u);
}

struct Base {
    const char* url;
    bool refused;
};

// The outbox appends its own query to the base address, as ?id= and so on. After an existing query
// the result would be malformed, and after a fragment the parameters would never reach the
// service. Even a bare question mark counts as a query, while a trailing slash is accepted.
TEST(StatisticsOutbox, ABaseAddressWithAQueryOrAFragmentIsRefusedWithOneLine) {
    for (const auto& base : {Base{"http://127.0.0.1:9/stats?key=1", true}, Base{"http://127.0.0.1:9/#top", true},
                             Base{"http://127.0.0.1:9/?", true}, Base{"http://127.0.0.1:9", false},
                             Base{"http://127.0.0.1:9/stats/", false}}) {
        SCOPED_TRACE(base.url);
        LogCapture log;
        TestWorld world(WithUrl(base.url));
        auto& outbox = StatisticsOutbox::Of(world.engine());
        outbox.Post("math", kDevice, "EN", Event("Task"));
        // A second post shows that the refusal is logged once per run and not once per event.
        outbox.Post("math", kDevice, "EN", Event("Task"));
        EXPECT_EQ(log.Count("the setting statisticsUrl is refused"), base.refused ? 1u : 0u);
        EXPECT_FALSE(log.Contains("key=1")) << "a key in the query is not written out";
        EXPECT_EQ(outbox.waiting().size(), base.refused ? 0u : 2u);
        EXPECT_EQ(outbox.PageLink("math", kDevice, "EN").empty(), base.refused);
    }
}

// The 503 keeps the holder's event waiting, so the shared file has content that the second run
// could wrongly load or overwrite.
TEST(StatisticsOutbox, ARunThatDoesNotHoldTheDataFolderLeavesTheFileAlone) {
    Service service;
    service.status = 503;
    TempDir data;
    TestWorld holder(WithUrl(service.url(), data.path()));
    StatisticsOutbox::Of(holder.engine()).Post("math", kDevice, "EN", Event("Held"));
    holder.Frame();
    const auto held = FileText(data / std::string(StatisticsOutbox::kFileName));
    TestWorld second(WithUrl(service.url(), data.path()));
    auto& outbox = StatisticsOutbox::Of(second.engine());
    EXPECT_TRUE(outbox.waiting().empty()) << "the holder sends its own events";
    outbox.Post("math", kDevice, "EN", Event("Second"));
    second.Frames(3);
    // The holder is not stepped after its file was read, so any difference in the text would come
    // from the second run.
    EXPECT_EQ(FileText(data / std::string(StatisticsOutbox::kFileName)), held);
}

}  // namespace
