/*
 * Keeps the service's records in SQL tables and reads them back, with one set of statements for
 * both databases and a dialect check where they part ways. A method borrows a connection from the
 * pool, runs its statements on it and copies the rows into plain structs before the connection
 * goes back. Changes that must stand or fall together run inside InTransaction. The tables come
 * from Migrate, so on a fresh database it has to run before records are written or read. For
 * SQLite a background thread borrows from the same pool to checkpoint the log.
 */
#include "server/EventTime.h"
#include "server/Schema.h"
#include "server/SqlConnection.h"
#include "server/Storage.h"

#include <fmt/format.h>
#include <condition_variable>
#include <functional>
#include <stop_token>
#include <thread>
#include <mutex>

namespace server {
namespace {

// Every statement the service runs. Values are parameters; both databases read $N.
constexpr const char* kInsertDevice = "INSERT INTO devices (id, first_seen_ms) VALUES ($1, $2) ON CONFLICT DO NOTHING";
// SQLite's form. A row that would break a unique constraint is skipped without an error, so one
// repeated event does not roll back the rest of its group. The parameters keep the same order as
// in kInsertEventOnce, because Write fills one array for both.
constexpr const char* kInsertEvent =
    "INSERT INTO events (device_id, game, kind, task, action, label, date_value, measure, level, language, event_id, "
    "received_ms, occurred_ms, day) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14) "
    "ON CONFLICT DO NOTHING";
// PostgreSQL's events are partitioned by month, so the repeat check is a table of its own: an
// event goes in only when its id is new there (or it has none, from an older app).
constexpr const char* kInsertEventOnce =
    "WITH fresh AS (INSERT INTO event_ids (device_id, game, event_id, day) SELECT $1::text, $2::text, $11::text, "
    "$14::text WHERE $11::text IS NOT NULL ON CONFLICT DO NOTHING RETURNING 1) "
    "INSERT INTO events (device_id, game, kind, task, action, label, date_value, measure, level, language, event_id, "
    "received_ms, occurred_ms, day) SELECT $1::text, $2::text, $3::smallint, $4::text, $5::text, $6::text, $7::bigint, "
    "$8::bigint, $9::bigint, $10::text, $11::text, $12::bigint, $13::bigint, $14::text "
    "WHERE $11::text IS NULL OR EXISTS (SELECT 1 FROM fresh)";
constexpr const char* kInsertLog = "INSERT INTO log_lines (text, received_ms) VALUES ($1, $2)";
constexpr const char* kInsertClientEvent =
    "INSERT INTO client_events (source, name, json, received_ms) VALUES ($1, $2, $3, $4)";
constexpr const char* kInsertSignUp =
    "INSERT INTO sign_ups (email, account, list, interest, received_ms) VALUES ($1, $2, $3, $4, $5)";
constexpr const char* kTaskCounts =
    "SELECT task, SUM(success), SUM(failure) FROM day_counts WHERE device_id = $1 AND game = $2 GROUP BY task ORDER BY task";
constexpr const char* kDayCounts =
    "SELECT day, SUM(success), SUM(failure) FROM day_counts WHERE device_id = $1 AND game = $2 GROUP BY day ORDER BY day";
// The kinds are EventKind's values as Write casts them, so renumbering the enum would change what
// this finds among stored rows. The id settles the order of events with the same millisecond.
constexpr const char* kTimeEvents =
    "SELECT day, kind, measure FROM events WHERE device_id = $1 AND game = $2 AND kind IN (1, 2) "
    "ORDER BY occurred_ms, id";
// Every answer has its day's count, so the games are those of the counts and the time events.
constexpr const char* kGamesOf =
    "SELECT game FROM day_counts WHERE device_id = $1 UNION "
    "SELECT game FROM events WHERE device_id = $1 AND kind IN (1, 2) ORDER BY game";
constexpr const char* kDeleteEvents = "DELETE FROM events WHERE device_id = $1";
constexpr const char* kDeleteDevice = "DELETE FROM devices WHERE id = $1";
constexpr const char* kDeleteCounts = "DELETE FROM day_counts WHERE device_id = $1";
// Days are compared as text, which matches date order because they are written year first with
// leading zeros. With $1 = 2024-03-10 a row of 2024-03-09 goes and one of 2024-03-10 stays.
constexpr const char* kPurgeEvents = "DELETE FROM events WHERE day < $1";
constexpr const char* kPurgeCounts = "DELETE FROM day_counts WHERE day < $1";
constexpr const char* kDeleteEventIds = "DELETE FROM event_ids WHERE device_id = $1";
constexpr const char* kPurgeEventIds = "DELETE FROM event_ids WHERE day < $1";
// A month's partition a month ahead; then the months before the window go whole.
constexpr const char* kCreateEventMonths =
    "SELECT create_event_month(to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD')), "
    "create_event_month(to_char(now() AT TIME ZONE 'UTC' + interval '1 month', 'YYYY-MM-DD'))";
constexpr const char* kDropEventMonths = "SELECT drop_event_months_before($1::text)";
constexpr const char* kPurgeLog = "DELETE FROM log_lines WHERE received_ms < $1";
constexpr const char* kPurgeClientEvents = "DELETE FROM client_events WHERE received_ms < $1";
// A device counts once in a day however many events it sent, but again on another day, so the
// device figures of several days cannot be added up to a number of devices.
constexpr const char* kCountsPerDay =
    "SELECT day, COUNT(*), COUNT(DISTINCT device_id) FROM events WHERE day >= $1 GROUP BY day ORDER BY day DESC";
constexpr const char* kLogLines = "SELECT text, received_ms FROM log_lines ORDER BY id DESC LIMIT $1";
constexpr const char* kSignUps = "SELECT email, account, list, interest, received_ms FROM sign_ups ORDER BY id";
constexpr const char* kClientEvents =
    "SELECT source, name, json, received_ms FROM client_events ORDER BY id DESC LIMIT $1";
constexpr const char* kPing = "SELECT 1";
constexpr const char* kSchemaTable = "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";
// Each migration adds a row, so the highest one is the current version. An empty table gives 0:
// nothing has been migrated yet.
constexpr const char* kSchemaVersion = "SELECT COALESCE(MAX(version), 0) FROM schema_version";
constexpr const char* kSetSchemaVersion = "INSERT INTO schema_version (version) VALUES ($1)";
// Several servers may start at once against one PostgreSQL: one migrates, the others wait.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7263001)";

// Database values arrive as text, with NULL as "", which counts as 0 here. Other text that does
// not start with a number makes stoll throw, so use it on numeric columns.
std::int64_t Number(const std::string& text) { return text.empty() ? 0 : std::stoll(text); }

// Connections opened on demand and kept for the next caller; a broken one is dropped.
class ConnectionPool {
public:
    // Opens nothing yet. The function is called later on whichever thread finds no idle
    // connection, possibly on several at once, so what it captures must outlive the caller and
    // bear parallel use.
    explicit ConnectionPool(std::function<std::unique_ptr<SqlConnection>()> open) : open_(std::move(open)) {}

    // Lends a connection to work for the length of the call and returns what work returns; nothing
    // in the result may point into the connection. The pool grows to the number of calls that
    // overlap: three threads at once on an empty pool open three connections, and later calls
    // reuse them.
    template <typename Work>
    auto With(Work&& work) {
        std::unique_ptr<SqlConnection> connection;
        {
            // The lock covers just the list. Opening a connection and running the work happen
            // outside it, so a slow query does not hold up other callers.
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                connection = std::move(idle_.back());
                idle_.pop_back();
            }
        }
        if (!connection) connection = open_();
        // Hands the connection back on a normal return and on an exception alike. It is declared
        // after the connection, so it is destroyed first and its reference is still good. It is
        // also set up after open_(), so a failed open leaves nothing to give back.
        struct GiveBack {
            ConnectionPool& pool;
            std::unique_ptr<SqlConnection>& connection;
            ~GiveBack() {
                // A broken connection stays in With's own pointer and is closed when that goes out
                // of scope.
                if (!connection->healthy()) return;
                std::lock_guard lock(pool.mutex_);
                pool.idle_.push_back(std::move(connection));
            }
        } giveBack{*this, connection};
        return work(*connection);
    }

private:
    std::function<std::unique_ptr<SqlConnection>()> open_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
};

// Runs work between Begin and Commit; an exception from work or from Commit rolls back and goes on
// to the caller. Begin stands outside the try, since when it fails there is no transaction to
// undo. Pass writesOnly when work calls nothing but Write: such a group may report a failed write
// as late as Commit.
template <typename Work>
auto InTransaction(SqlConnection& connection, Work&& work, bool writesOnly = false) {
    if (writesOnly) connection.BeginWrites();
    else connection.Begin();
    try {
        // A void result cannot be held in a variable, hence the two branches.
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            connection.Commit();
        } else {
            // The result is held back until Commit has succeeded, so a caller does not get a count
            // for rows whose removal was undone.
            auto result = work();
            connection.Commit();
            return result;
        }
    } catch (...) {
        connection.Rollback();
        throw;
    }
}

// Methods may run on several threads at once: each call has a connection to itself, and the pool's
// list is the shared state, under its own lock.
class SqlStorage final : public Storage {
public:
    explicit SqlStorage(std::function<std::unique_ptr<SqlConnection>()> open, bool checkpoints = false)
        : pool_(std::move(open)) {
        // Started in the constructor's body, when pool_ is ready for the thread to use. Without
        // checkpoints the jthread stays empty and has nothing to stop.
        if (checkpoints) checkpointer_ = std::jthread([this](std::stop_token stop) { Checkpoints(stop); });
    }

    // Brings the schema up to the newest version and returns it. From version 2 with migrations 1
    // to 4, the first two are skipped, 3 and 4 run and add their rows, and the result is 4. One
    // transaction covers the steps, so a failure in 4 undoes 3 as well. The list must be in rising
    // order, because a step at or below the version reached so far is skipped.
    int Migrate() override {
        return pool_.With([](SqlConnection& db) {
            db.Script(kSchemaTable);
            return InTransaction(db, [&db] {
                // Taken before the version is read: a server that waited here then sees the
                // version the first one committed and finds nothing left to run. The lock ends
                // with the transaction. SQLite needs no such call, as its Begin already takes the
                // write lock.
                if (db.dialect() == Dialect::Postgresql) db.Query(kMigrationLock, {});
                int version = static_cast<int>(Number(db.Query(kSchemaVersion, {}).at(0).at(0)));
                if (version > NewestSchemaVersion())
                    throw StorageError(fmt::format("the database's schema is version {}, newer than this server's {}",
                                                   version, NewestSchemaVersion()));
                for (const auto& migration : Migrations()) {
                    if (migration.version <= version) continue;
                    db.Script(db.dialect() == Dialect::Sqlite ? migration.sqlite : migration.postgresql);
                    const SqlValue values[] = {std::int64_t{migration.version}};
                    db.Change(kSetSchemaVersion, values);
                    version = migration.version;
                }
                return version;
            });
        });
    }

    // Creates the version table when it is absent, so a fresh database answers 0 instead of
    // failing.
    int SchemaVersion() override {
        return pool_.With([](SqlConnection& db) {
            db.Script(kSchemaTable);
            return static_cast<int>(Number(db.Query(kSchemaVersion, {}).at(0).at(0)));
        });
    }

    // Stores the batch whole or not at all. The visit picks the Write overload for the record's
    // type, so a new type in Record needs an overload here to compile. Those overloads use
    // db.Write alone, which is what the writes-only transaction requires.
    void Commit(const std::vector<Record>& records) override {
        pool_.With([&records](SqlConnection& db) {
            InTransaction(db, [&] {
                for (const auto& record : records) std::visit([&db](const auto& r) { Write(db, r); }, record);
            }, true);
        });
    }

    // A failure to open and a failure to query both read as false. A connection that reports
    // itself broken has left the pool by then, so the next call starts with another one.
    bool Ping() override {
        try {
            return pool_.With([](SqlConnection& db) { return !db.Query(kPing, {}).empty(); });
        } catch (const StorageError&) {
            return false;
        }
    }

    // The three statements share the same two parameters, so one array serves them. A device or
    // game without rows gives empty lists, not an error.
    ProgressRows Progress(const std::string& deviceId, const std::string& game) override {
        return pool_.With([&](SqlConnection& db) {
            const SqlValue key[] = {std::string_view(deviceId), std::string_view(game)};
            ProgressRows rows;
            for (const auto& row : db.Query(kTaskCounts, key))
                rows.tasks.push_back({row[0], Number(row[1]), Number(row[2])});
            for (const auto& row : db.Query(kDayCounts, key))
                rows.days.push_back({row[0], Number(row[1]), Number(row[2])});
            for (const auto& row : db.Query(kTimeEvents, key))
                rows.times.push_back({row[0], static_cast<EventKind>(Number(row[1])), Number(row[2])});
            return rows;
        });
    }

    std::vector<std::string> GamesOf(const std::string& deviceId) override {
        return pool_.With([&](SqlConnection& db) {
            const SqlValue key[] = {std::string_view(deviceId)};
            std::vector<std::string> games;
            for (const auto& row : db.Query(kGamesOf, key)) games.push_back(row[0]);
            return games;
        });
    }

    // Returns the number of events removed; the rows of the other tables are not counted. A device
    // that is not there gives 0, so a repeated call does no harm.
    std::int64_t DeleteDevice(const std::string& deviceId) override {
        return pool_.With([&](SqlConnection& db) {
            return InTransaction(db, [&] {
                const SqlValue key[] = {std::string_view(deviceId)};
                const auto events = db.Change(kDeleteEvents, key);
                db.Change(kDeleteDevice, key);
                db.Change(kDeleteCounts, key);
                // This table exists for PostgreSQL's repeat check. Once its rows are gone, an old
                // event sent again would be stored as new.
                if (db.dialect() == Dialect::Postgresql) db.Change(kDeleteEventIds, key);
                return events;
            });
        });
    }

    // Removes what lies before the two bounds and keeps what lies on them. Events and their counts
    // go by day, log lines and client events by time of receipt, so the caller should derive both
    // bounds from the same moment. Sign-ups are not touched.
    PurgeCounts Purge(const std::string& oldestDay, std::int64_t oldestMs) override {
        return pool_.With([&](SqlConnection& db) {
            return InTransaction(db, [&] {
                const SqlValue day[] = {std::string_view(oldestDay)};
                const SqlValue millis[] = {oldestMs};
                PurgeCounts counts;
                // Whole months go first, and the row delete below then clears the start of the
                // month the window begins in. With 2024-03-10, February and earlier go as
                // partitions, then 1 to 9 March row by row; the two counts are added.
                if (db.dialect() == Dialect::Postgresql) {
                    db.Query(kCreateEventMonths, {});
                    counts.events = Number(db.Query(kDropEventMonths, day).at(0).at(0));
                    db.Change(kPurgeEventIds, day);
                }
                counts.events += db.Change(kPurgeEvents, day);
                db.Change(kPurgeCounts, day);
                counts.logLines = db.Change(kPurgeLog, millis);
                counts.clientEvents = db.Change(kPurgeClientEvents, millis);
                return counts;
            });
        });
    }

    std::vector<DayTotal> CountsPerDay(int lastDays) override {
        return pool_.With([&](SqlConnection& db) {
            // Kept in a variable because the parameter is a view into it; a temporary would be
            // gone before the query ran.
            const auto oldest = OldestDay(lastDays);
            const SqlValue values[] = {std::string_view(oldest)};
            std::vector<DayTotal> totals;
            for (const auto& row : db.Query(kCountsPerDay, values)) totals.push_back({row[0], Number(row[1]), Number(row[2])});
            return totals;
        });
    }

    std::vector<LogLine> LogLines(int newest) override {
        return pool_.With([&](SqlConnection& db) {
            const SqlValue values[] = {std::int64_t{newest}};
            std::vector<LogLine> lines;
            for (const auto& row : db.Query(kLogLines, values)) lines.push_back({row[0], Number(row[1])});
            return lines;
        });
    }

    std::vector<SignUp> SignUps() override {
        return pool_.With([&](SqlConnection& db) {
            std::vector<SignUp> signUps;
            for (const auto& row : db.Query(kSignUps, {}))
                signUps.push_back({row[0], row[1], row[2], row[3], Number(row[4])});
            return signUps;
        });
    }

    std::vector<ClientEvent> ClientEvents(int newest) override {
        return pool_.With([&](SqlConnection& db) {
            const SqlValue values[] = {std::int64_t{newest}};
            std::vector<ClientEvent> events;
            for (const auto& row : db.Query(kClientEvents, values))
                events.push_back({row[0], row[1], row[2], Number(row[3])});
            return events;
        });
    }

private:
    // The cast comes before the multiplication because the product outgrows a 32-bit int from 25
    // days on: 25 * 86,400,000 is 2,160,000,000, above 2,147,483,647. For 7 days on 2024-03-10 the
    // result is 2024-03-03, and CountsPerDay includes that day.
    static std::string OldestDay(int lastDays) {
        return UtcDay(NowMillis() - static_cast<std::int64_t>(lastDays) * 86'400'000);
    }

    static void Write(SqlConnection& db, const StatisticsEvent& e) {
        const SqlValue device[] = {std::string_view(e.deviceId), e.receivedMs};
        // On a conflict the insert does nothing, so first_seen_ms stays that of the device's first
        // stored event.
        db.Write(kInsertDevice, device);
        // The order is that of $1 to $14. A missing event id goes in as NULL, not as "":
        // PostgreSQL's statement lets NULL ids through unchecked, while "" would count as an id
        // and a second such event as its repeat.
        const SqlValue values[] = {std::string_view(e.deviceId),
                                   std::string_view(e.game),
                                   std::int64_t{static_cast<int>(e.kind)},
                                   std::string_view(e.task),
                                   std::string_view(e.action),
                                   std::string_view(e.label),
                                   e.dateValue,
                                   e.measure,
                                   e.level,
                                   std::string_view(e.language),
                                   e.eventId ? SqlValue(std::string_view(*e.eventId)) : SqlValue(nullptr),
                                   e.receivedMs,
                                   e.occurredMs,
                                   std::string_view(e.day)};
        db.Write(db.dialect() == Dialect::Postgresql ? kInsertEventOnce : kInsertEvent, values);
    }
    static void Write(SqlConnection& db, const LogLine& line) {
        const SqlValue values[] = {std::string_view(line.text), line.receivedMs};
        db.Write(kInsertLog, values);
    }
    static void Write(SqlConnection& db, const ClientEvent& event) {
        const SqlValue values[] = {std::string_view(event.source), std::string_view(event.name),
                                   std::string_view(event.json), event.receivedMs};
        db.Write(kInsertClientEvent, values);
    }
    // The sign-up's group is stored in the column named interest, and SignUps reads it back from
    // there.
    static void Write(SqlConnection& db, const SignUp& signUp) {
        const SqlValue values[] = {std::string_view(signUp.email), std::string_view(signUp.account),
                                   std::string_view(signUp.list), std::string_view(signUp.group), signUp.receivedMs};
        db.Write(kInsertSignUp, values);
    }

    // SQLite's write-ahead log is copied into the database file once a second, beside the
    // writer (a passive checkpoint never blocks it).
    void Checkpoints(std::stop_token stop) {
        // The mutex guards no data; it is here because a condition variable needs a lock to wait
        // on.
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        for (;;) {
            // The predicate is constantly false, so the wait ends after a second or at a stop
            // request, and the next line has to ask which it was. A plain sleep would delay
            // shutdown.
            wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
            if (stop.stop_requested()) return;
            // An exception that left the thread's function would end the process.
            try {
                pool_.With([](SqlConnection& db) { db.Script("PRAGMA wal_checkpoint(PASSIVE)"); });
            } catch (const StorageError&) {
                // The next round tries again; the log only grows meanwhile.
            }
        }
    }

    ConnectionPool pool_;
    std::jthread checkpointer_;  // last: it stops before the pool goes
};

}  // namespace

// Chooses the database by the address's prefix. The opening functions copy the path or address,
// since the pool calls them long after this returns.
std::unique_ptr<Storage> OpenStorage(const std::string& url, SqliteSync sync) {
    constexpr std::string_view kSqlite = "sqlite:";
    if (url.starts_with(kSqlite)) {
        const std::string path = url.substr(kSqlite.size());
        // SQLite takes an empty path as a private temporary database, so each pooled connection
        // would see its own data.
        if (path.empty()) throw StorageError("sqlite: needs a file path (sqlite:/path/to/file.db)");
        const bool eachCommit = sync == SqliteSync::EachCommit;
        auto storage = std::make_unique<SqlStorage>([path, eachCommit] { return OpenSqlite(path, eachCommit); }, true);
        // Opens the first connection now, which creates the file and switches it to WAL before
        // requests come. The result is not looked at: a file that cannot be opened shows as a
        // StorageError in the first call that needs it.
        storage->Ping();
        return storage;
    }
    // Connects at first use, and starts no checkpoint thread.
    if (url.starts_with("postgresql://") || url.starts_with("postgres://"))
        return std::make_unique<SqlStorage>([url] { return OpenPostgresql(url); });
    throw StorageError("the database address must start with sqlite: or postgresql://");
}

}  // namespace server
