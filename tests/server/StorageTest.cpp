// The storage suite: the same cases against SQLite and a real PostgreSQL.

#include "server/EventTime.h"
#include "server/Progress.h"
#include "server/Schema.h"
#include "server/SqlConnection.h"
#include "server/Storage.h"
#include "tests/server/ServerTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

namespace {

using server_tests::DeviceId;
using server_tests::EventId;

// Builds an event from the few values a test cares about. The day is stored as given and is not
// derived from the fixed timestamps, which fall on 2027-01-15, so tests can spread events over
// days freely.
server::StatisticsEvent Event(const std::string& device, std::string task, std::string label,
                                     std::optional<std::string> eventId = std::nullopt, std::string day = "2027-01-02",
                                     std::int64_t measure = 0) {
    server::StatisticsEvent e;
    e.deviceId = device;
    e.game = "math";
    e.language = "en";
    e.task = std::move(task);
    e.action = "Finished";
    e.label = std::move(label);
    e.measure = measure;
    e.eventId = std::move(eventId);
    e.day = std::move(day);
    e.receivedMs = e.occurredMs = 1'800'000'000'000;
    // The kind follows from the exact task name; other names keep the default kind, which the
    // tests below count as answers. The check reads e.task because the parameter has already been
    // moved from.
    if (e.task == "TotalTime") e.kind = server::EventKind::TotalTime;
    if (e.task == "GameLaunched") e.kind = server::EventKind::GameLaunched;
    return e;
}

// Runs each case once for each database named at the end of the suite. GoogleTest makes a new
// fixture for each run, so a case starts with an empty, migrated database and cannot see another's
// rows.
class StorageTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "sqlite") {
            url_ = "sqlite:" + folder_.path() + "/server.db";
        } else {
            postgres_ = std::make_unique<server_tests::TestPostgres>();
            url_ = postgres_->NewDatabase();
        }
        storage_ = server::OpenStorage(url_);
        // A fatal failure here makes GoogleTest skip the test body, so no case runs on a schema
        // that is only partly migrated.
        ASSERT_EQ(storage_->Migrate(), server::NewestSchemaVersion());
    }


    // The order of these members matters, as they are destroyed from the last to the first:
    // storage_ goes before the PostgreSQL server and the folder that its database may live in.
    // postgres_ stays null in the SQLite runs.
    server_tests::TempFolder folder_;
    std::unique_ptr<server_tests::TestPostgres> postgres_;
    std::string url_;
    std::unique_ptr<server::Storage> storage_;
};

TEST_P(StorageTest, MigratingAgainKeepsTheVersionAndTheData) {
    storage_->Commit({Event(DeviceId(1), "CompareTask", "success")});
    EXPECT_EQ(storage_->Migrate(), server::NewestSchemaVersion());
    EXPECT_EQ(storage_->SchemaVersion(), server::NewestSchemaVersion());
    // A second storage on the same URL, opened while the first is still there, has to find the
    // committed row, which shows that it is in the database and not just in the memory of the
    // first.
    auto reopened = server::OpenStorage(url_);
    EXPECT_EQ(reopened->Migrate(), server::NewestSchemaVersion());
    EXPECT_EQ(reopened->Progress(DeviceId(1), "math").tasks.size(), 1u);
}

// A database made by the first version of the schema, with play in it, is upgraded in place.
TEST_P(StorageTest, UpgradesADatabaseOfTheFirstSchemaWithItsData) {
    // A second database is needed because SetUp has already brought the one at url_ to the newest
    // version.
    const std::string first = GetParam() == "sqlite" ? "sqlite:" + folder_.path() + "/first.db" : postgres_->NewDatabase();
    const std::string schema = GetParam() == "sqlite" ? server::Migrations()[0].sqlite : server::Migrations()[0].postgresql;
    // The version row is written by hand so that Migrate starts from version 1. The two answers
    // are a success on January 2 and a failure on January 3, both without an event id.
    const std::string play =
        "CREATE TABLE schema_version (version INTEGER NOT NULL); INSERT INTO schema_version VALUES (1); "
        "INSERT INTO events (device_id, game, kind, task, action, label, date_value, measure, level, language, event_id, "
        "received_ms, occurred_ms, day) VALUES ('" + DeviceId(1) + "', 'math', 0, 'CompareTask', 'Finished', 'success', 1, "
        "0, 0, 'en', NULL, 1, 1, '2027-01-02'), ('" + DeviceId(1) + "', 'math', 0, 'CompareTask', 'Finished', 'failure', 1, "
        "0, 0, 'en', NULL, 1, 1, '2027-01-03');";
    if (GetParam() == "sqlite") {
        sqlite3* db = nullptr;
        // The old database is made through the plain SQLite interface, since Storage would write
        // the newest schema. The handle is closed before Storage opens the same file.
        ASSERT_EQ(sqlite3_open((folder_.path() + "/first.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, (schema + play).c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    } else {
        std::string output;
        // ON_ERROR_STOP lets a refused statement show in the exit code, and the captured output
        // then explains the failure.
        ASSERT_EQ(server_tests::RunProgram(
                      {postgres_->Program("psql"), "-q", "-v", "ON_ERROR_STOP=1", "-d", first, "-c", schema + play}, &output),
                  0)
            << output;
    }
    auto storage = server::OpenStorage(first);
    // The version is read before Migrate: opening a storage must not upgrade the database by
    // itself.
    EXPECT_EQ(storage->SchemaVersion(), 1);
    EXPECT_EQ(storage->Migrate(), server::NewestSchemaVersion());
    // The new success joins the old rows: the task comes to 1 + 1 successes and 1 failure, and
    // January 3 holds the new success next to the old failure. Totals that left out the play from
    // before the upgrade would give one success and no failure.
    storage->Commit({Event(DeviceId(1), "CompareTask", "success", std::nullopt, "2027-01-03")});
    const auto rows = storage->Progress(DeviceId(1), "math");
    ASSERT_EQ(rows.tasks.size(), 1u);
    EXPECT_EQ(rows.tasks[0].success, 2);
    EXPECT_EQ(rows.tasks[0].failure, 1);
    ASSERT_EQ(rows.days.size(), 2u);
    EXPECT_EQ(rows.days[1].success, 1);
    EXPECT_EQ(rows.days[1].failure, 1);
}

TEST_P(StorageTest, CountsAnswersPerTaskAndDay) {
    const auto a = DeviceId(1), b = DeviceId(2);
    std::vector<server::Record> records;
    for (int i = 0; i < 3; ++i) records.push_back(Event(a, "CompareTask", "success", std::nullopt, "2027-01-02"));
    records.push_back(Event(a, "CompareTask", "failure", std::nullopt, "2027-01-03"));
    records.push_back(Event(a, "CountObjectTask", "failure", std::nullopt, "2027-01-03"));
    records.push_back(Event(b, "CompareTask", "success"));  // another child
    auto letters = Event(a, "WhichLetterTask", "success");
    letters.game = "letters";
    records.push_back(letters);
    auto played = Event(a, "TotalTime", "", std::nullopt, "2027-01-03", 30);  // a game with no answer yet
    played.game = "numbers";
    records.push_back(played);
    storage_->Commit(records);

    // Rows of the other device and of the games letters and numbers must stay out. The tasks
    // divide the failures 1 and 1, while the day row of January 3 adds both tasks up to 2.
    const auto rows = storage_->Progress(a, "math");
    ASSERT_EQ(rows.tasks.size(), 2u);
    EXPECT_EQ(rows.tasks[0].task, "CompareTask");
    EXPECT_EQ(rows.tasks[0].success, 3);
    EXPECT_EQ(rows.tasks[0].failure, 1);
    EXPECT_EQ(rows.tasks[1].task, "CountObjectTask");
    EXPECT_EQ(rows.tasks[1].failure, 1);
    ASSERT_EQ(rows.days.size(), 2u);
    EXPECT_EQ(rows.days[0].day, "2027-01-02");
    EXPECT_EQ(rows.days[0].success, 3);
    EXPECT_EQ(rows.days[1].day, "2027-01-03");
    EXPECT_EQ(rows.days[1].failure, 2);
    // The games come back sorted by name, not in the order stored, and numbers is listed although
    // it has only play time and no answer.
    EXPECT_EQ(storage_->GamesOf(a), (std::vector<std::string>{"letters", "math", "numbers"}));
}

TEST_P(StorageTest, ARepeatedEventIdIsStoredOnce) {
    const auto a = DeviceId(1);
    const auto id = EventId(1'800'000'000'000, 1);
    // The repeat is tried both inside one group and in a later one, and neither may throw. Device
    // 1 ends with 3 successes: one for the three posts with the id and two for the events without
    // one. An id is thus unique only within its device, and events without an id are never merged.
    storage_->Commit({Event(a, "CompareTask", "success", id), Event(a, "CompareTask", "success", id)});
    storage_->Commit({Event(a, "CompareTask", "success", id)});
    // The same id from another child, or no id at all, is another event.
    storage_->Commit({Event(DeviceId(2), "CompareTask", "success", id), Event(a, "CompareTask", "success"),
                      Event(a, "CompareTask", "success")});
    EXPECT_EQ(storage_->Progress(a, "math").tasks.at(0).success, 3);
    EXPECT_EQ(storage_->Progress(DeviceId(2), "math").tasks.at(0).success, 1);
}

TEST_P(StorageTest, TextThatLooksLikeSqlIsStoredLiterally) {
    // The names hold closing quotes with statements behind them, the wildcards and escape
    // character of LIKE, the parameter marks of both databases and text outside ASCII. They have
    // to come back byte for byte.
    const std::vector<std::string> names = {"x'); DROP TABLE events; --", "Robert\"); DELETE FROM devices;",
                                            "50% of _all_ \\ tasks", "$1 $2 ?", "\xE3\x81\x82\xE3\x81\x84 'quoted'"};
    std::vector<server::Record> records;
    for (const auto& name : names) records.push_back(Event(DeviceId(1), name, "success"));
    storage_->Commit(records);
    const auto rows = storage_->Progress(DeviceId(1), "math");
    std::vector<std::string> stored;
    for (const auto& task : rows.tasks) stored.push_back(task.task);
    auto expected = names;
    // Both lists are sorted here with the same byte order, so the result does not depend on how
    // the database orders such names.
    std::sort(expected.begin(), expected.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);
}

TEST_P(StorageTest, PlayTimeComesFromTheTimeEventsInOrder) {
    const auto a = DeviceId(1);
    // A TotalTime value is the running total since the last launch, so values of one launch are
    // not added: 60 and then 150 count as 150. The next launch starts again and adds 40, which
    // makes 190. The measure of a launch itself is not play time. Event gives the five the same
    // timestamps, so within a day only their place in the group tells their order.
    storage_->Commit({Event(a, "GameLaunched", "", std::nullopt, "2027-01-02", 1),
                      Event(a, "TotalTime", "", std::nullopt, "2027-01-02", 60),
                      Event(a, "TotalTime", "", std::nullopt, "2027-01-02", 150),
                      Event(a, "GameLaunched", "", std::nullopt, "2027-01-03", 1),
                      Event(a, "TotalTime", "", std::nullopt, "2027-01-03", 40)});
    const auto progress = server::MakeProgress(a, "math", storage_->Progress(a, "math"));
    EXPECT_EQ(progress.playSeconds, 190);
    ASSERT_EQ(progress.days.size(), 2u);
    EXPECT_EQ(progress.days[0].playSeconds, 150);
    EXPECT_EQ(progress.days[1].playSeconds, 40);
    EXPECT_TRUE(progress.tasks.empty());
}

TEST_P(StorageTest, DeletingADeviceRemovesOnlyItsData) {
    storage_->Commit({Event(DeviceId(1), "CompareTask", "success"), Event(DeviceId(1), "CompareTask", "failure"),
                      Event(DeviceId(2), "CompareTask", "success")});
    // The result is the number of events removed, here the success and the failure of device 1.
    EXPECT_EQ(storage_->DeleteDevice(DeviceId(1)), 2);
    EXPECT_TRUE(storage_->Progress(DeviceId(1), "math").tasks.empty());
    EXPECT_TRUE(storage_->GamesOf(DeviceId(1)).empty());
    EXPECT_EQ(storage_->Progress(DeviceId(2), "math").tasks.size(), 1u);
}

TEST_P(StorageTest, PurgeRemovesWhatIsOlderThanKept) {
    server::LogLine oldLine{"old", 1000}, newLine{"new", 5000};
    server::ClientEvent oldEvent{"analytics", "a", "{}", 1000};
    server::SignUp signUp{"parent@example.org", "u", "l", "8", 1000};
    storage_->Commit({Event(DeviceId(1), "CompareTask", "success", std::nullopt, "2026-01-01"),
                      Event(DeviceId(1), "CompareTask", "failure", std::nullopt, "2027-01-01"), oldLine, newLine, oldEvent,
                      signUp});
    // The two limits work on different things: the day is compared with the day of events, the
    // milliseconds with the time of log lines and client events. The sign-up has the time 1000 as
    // well, below the limit of 2000, but must survive.
    const auto removed = storage_->Purge("2026-06-01", 2000);
    EXPECT_EQ(removed.events, 1);
    EXPECT_EQ(removed.logLines, 1);
    EXPECT_EQ(removed.clientEvents, 1);
    EXPECT_EQ(storage_->Progress(DeviceId(1), "math").days.size(), 1u);
    ASSERT_EQ(storage_->LogLines(10).size(), 1u);
    EXPECT_EQ(storage_->LogLines(10)[0].text, "new");
    ASSERT_EQ(storage_->SignUps().size(), 1u);  // kept until the operator exports them
    EXPECT_EQ(storage_->SignUps()[0].email, "parent@example.org");
}

TEST_P(StorageTest, AFailedGroupStoresNothingAndTheNextOneGoesIn) {
    // A trigger makes the database refuse one event of the group.
    if (GetParam() == "sqlite") {
        // The trigger goes in through a connection of its own, closed again before the commit. Its
        // condition names one task, so other events still pass and the last commit of this test
        // can succeed with the trigger in place.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder_.path() + "/server.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER refuse BEFORE INSERT ON events WHEN NEW.task = 'refused' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    } else {
        std::string output;
        ASSERT_EQ(server_tests::RunProgram(
                      {postgres_->Program("psql"), "-q", "-v", "ON_ERROR_STOP=1", "-d", url_, "-c",
                       "CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                       "LANGUAGE plpgsql; CREATE TRIGGER refuse BEFORE INSERT ON events FOR EACH ROW "
                       "WHEN (NEW.task = 'refused') EXECUTE FUNCTION refuse();"},
                      &output),
                  0)
            << output;
    }
    // The refused event stands third, so the success and the log line before it have already been
    // handed over when the error comes. Both must be rolled back with it, which shows that a group
    // is one transaction across different kinds of record.
    EXPECT_THROW(storage_->Commit({Event(DeviceId(1), "CompareTask", "success"), server::LogLine{"in the group", 1},
                                   Event(DeviceId(1), "refused", "success"), Event(DeviceId(1), "CompareTask", "success")}),
                 server::StorageError);
    EXPECT_TRUE(storage_->Progress(DeviceId(1), "math").tasks.empty());
    EXPECT_TRUE(storage_->LogLines(10).empty());
    // The same storage has to be usable after the error. One failure and no success means that
    // nothing of the refused group was kept for a later try.
    storage_->Commit({Event(DeviceId(1), "CompareTask", "failure")});
    const auto rows = storage_->Progress(DeviceId(1), "math");
    ASSERT_EQ(rows.tasks.size(), 1u);
    EXPECT_EQ(rows.tasks[0].success, 0);
    EXPECT_EQ(rows.tasks[0].failure, 1);
}

// PostgreSQL keeps the events in one partition a month of their day (a default one for a month
// without its own), checks repeats across all of them, and the purge drops the months before
// the window whole.
TEST(PostgresqlPartitionsTest, EventsGoToTheirMonthAndThePurgeDropsWholeMonths) {
    server_tests::TestPostgres postgres;
    const auto url = postgres.NewDatabase();
    auto storage = server::OpenStorage(url);
    ASSERT_EQ(storage->Migrate(), server::NewestSchemaVersion());
    // A plain connection next to the storage, to look at the partitions and tables that Storage
    // does not show.
    auto db = server::OpenPostgresql(url);
    // Asks the PostgreSQL catalog for the direct children of events on each call, so the list
    // before and after a purge can be compared.
    const auto partitions = [&db] {
        std::vector<std::string> names;
        for (const auto& row : db->Query("SELECT c.relname FROM pg_inherits i JOIN pg_class c ON c.oid = i.inhrelid "
                                         "WHERE i.inhparent = 'events'::regclass ORDER BY 1", {}))
            names.push_back(row[0]);
        return names;
    };
    const auto today = server::UtcDay(server::NowMillis());
    // The partition is named after year and month: the day 2027-01-15 gives events_2027_01. The
    // real date is used because Migrate makes the partitions for the current month and the next.
    const auto thisMonth = "events_" + today.substr(0, 4) + "_" + today.substr(5, 2);
    const auto made = partitions();
    EXPECT_NE(std::find(made.begin(), made.end(), thisMonth), made.end());
    EXPECT_NE(std::find(made.begin(), made.end(), "events_default"), made.end());
    EXPECT_EQ(made.size(), 3u) << "this month, the next and the default";

    // June 2026 gets a partition and July does not, so event "a" lands in events_2026_06 and "b"
    // in the default one.
    db->Query("SELECT create_event_month('2026-06-10')", {});
    storage->Commit({Event(DeviceId(1), "CompareTask", "success", "a", "2026-06-10"),
                     Event(DeviceId(1), "CompareTask", "success", "b", "2026-07-02"),
                     Event(DeviceId(1), "CompareTask", "failure", "c", today)});
    storage->Commit({Event(DeviceId(1), "CompareTask", "success", "a", "2026-06-10")});  // a repeat
    // In PostgreSQL tableoid is the table a row is really stored in, so each entry pairs an event
    // id with its partition, as in "a events_2026_06".
    const auto placed = [&db] {
        std::vector<std::string> rows;
        for (const auto& row : db->Query("SELECT event_id, tableoid::regclass::text FROM events ORDER BY event_id", {}))
            rows.push_back(row[0] + " " + row[1]);
        return rows;
    };
    EXPECT_EQ(placed(), (std::vector<std::string>{"a events_2026_06", "b events_default", "c " + thisMonth}));

    // The count has to include the rows of a dropped partition: "a" is reported as 1 although its
    // month goes as a whole. The July event lies after the limit and stays.
    auto removed = storage->Purge("2026-07-01", 0);
    EXPECT_EQ(removed.events, 1);
    const auto left = partitions();
    EXPECT_EQ(std::find(left.begin(), left.end(), "events_2026_06"), left.end()) << "the month went whole";
    EXPECT_EQ(placed(), (std::vector<std::string>{"b events_default", "c " + thisMonth}));
    // The ids are also kept in a table of their own, where repeats can be found across partitions.
    // The purge has to clear that too, leaving "b" and "c".
    EXPECT_EQ(db->Query("SELECT event_id FROM event_ids ORDER BY 1", {}).size(), 2u);
    removed = storage->Purge("2026-08-01", 0);
    EXPECT_EQ(removed.events, 1);  // from the default partition, row by row
    EXPECT_EQ(placed(), (std::vector<std::string>{"c " + thisMonth}));
    EXPECT_EQ(storage->Progress(DeviceId(1), "math").tasks.at(0).failure, 1);
}

// The strings are the values SetUp compares with GetParam, and they also serve as the suffix of
// the test names. GoogleTest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Databases, StorageTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& param) { return param.param; });

// A database server that goes away fails the calls; the same storage works again once it is back.
TEST(PostgresqlStorageTest, AStoppedServerFailsAndRecovers) {
    server_tests::TestPostgres postgres;
    auto storage = server::OpenStorage(postgres.NewDatabase());
    storage->Migrate();
    server::StatisticsEvent event;
    event.deviceId = DeviceId(1);
    event.game = "math";
    event.task = "CompareTask";
    event.label = "success";
    event.day = "2027-01-02";
    // Stored before the stop, this success shows later that the restart brings back the same
    // database with its data.
    storage->Commit({event});
    postgres.Stop();
    // While the server is down, Commit reports the loss by throwing, whereas Ping answers false
    // and must not throw.
    EXPECT_THROW(storage->Commit({event}), server::StorageError);
    EXPECT_FALSE(storage->Ping());
    postgres.Start();
    // The storage object is the one from before the stop, so it has to connect again by itself.
    EXPECT_TRUE(storage->Ping());
    event.label = "failure";
    storage->Commit({event});
    const auto rows = storage->Progress(DeviceId(1), "math");
    ASSERT_EQ(rows.tasks.size(), 1u);
    // The count is 1 and not 2: the commit that threw was neither stored nor sent again after the
    // restart. The event has no id, so a second copy would have been counted.
    EXPECT_EQ(rows.tasks[0].success, 1);
    EXPECT_EQ(rows.tasks[0].failure, 1);
}

}  // namespace
