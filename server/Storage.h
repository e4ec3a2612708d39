#pragma once
// The service's storage, one interface for SQLite and PostgreSQL; the same tests run on both.
//
//   auto storage = OpenStorage("sqlite:/var/lib/learnapp/server.db");   // or "postgresql://..."
//   storage->Migrate();                        // the schema to its newest version
//   storage->Commit(records);                  // one transaction for a group of posts
//   storage->Progress(deviceId, "math");       // what the parents' page shows
//
// Every method is safe to call from several threads at once. A failure of the database
// (gone, full, refused) is a StorageError; the next call tries again, so the service recovers
// when the database is back.

#include "server/Records.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A task kind's answers on one device and game.
struct TaskCount {
    std::string task;
    std::int64_t success = 0;
    std::int64_t failure = 0;
};

struct DayAnswers {
    std::string day;
    std::int64_t success = 0;
    std::int64_t failure = 0;
};

// A GameLaunched or TotalTime event, in the order the events happened.
struct TimeEvent {
    std::string day;
    EventKind kind = EventKind::TotalTime;
    std::int64_t measure = 0;
};

struct ProgressRows {
    std::vector<TaskCount> tasks;     // by task name
    std::vector<DayAnswers> days;     // by day
    std::vector<TimeEvent> times;     // by time of the event
};

struct DayTotal {
    std::string day;
    std::int64_t events = 0;
    std::int64_t devices = 0;
};

struct PurgeCounts {
    std::int64_t events = 0;
    std::int64_t logLines = 0;
    std::int64_t clientEvents = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    // Creates or upgrades the schema; returns the version it is at.
    virtual int Migrate() = 0;
    virtual int SchemaVersion() = 0;

    // Stores the records in one transaction: all of them, or (on a StorageError) none. A
    // statistics event whose (device, game, event id) is stored already is dropped.
    virtual void Commit(const std::vector<Record>& records) = 0;

    // True when the database answers.
    virtual bool Ping() = 0;

    virtual ProgressRows Progress(const std::string& deviceId, const std::string& game) = 0;
    // The games a device has events of.
    virtual std::vector<std::string> GamesOf(const std::string& deviceId) = 0;
    // Everything stored of a device (every game); returns the number of events removed.
    virtual std::int64_t DeleteDevice(const std::string& deviceId) = 0;
    // Removes events of days before `oldestDay` and log lines and client events received before
    // `oldestMs`. Sign-ups stay until the operator exports and removes them.
    virtual PurgeCounts Purge(const std::string& oldestDay, std::int64_t oldestMs) = 0;

    // For the operator.
    virtual std::vector<DayTotal> CountsPerDay(int lastDays) = 0;
    virtual std::vector<LogLine> LogLines(int newest) = 0;
    virtual std::vector<SignUp> SignUps() = 0;
    virtual std::vector<ClientEvent> ClientEvents(int newest) = 0;
};

// When SQLite syncs its log to the disk: at each checkpoint (once a second; a power cut can
// lose the commits since the last one, a killed server none) or in each commit (nothing is
// lost, at the disk's flush rate). PostgreSQL follows its own settings (fsync, synchronous_commit).
enum class SqliteSync { AtCheckpoints, EachCommit };

// "sqlite:PATH" or "postgresql://..." (also "postgres://..."); throws StorageError for anything
// else, or when the database cannot be opened.
std::unique_ptr<Storage> OpenStorage(const std::string& url, SqliteSync sync = SqliteSync::AtCheckpoints);

}  // namespace server
