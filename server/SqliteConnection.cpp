/*
 * Runs SQL on a single SQLite connection through the C interface. A parameterised statement passes
 * through Bind, which prepares it at first use and keeps it, and then through Step until no row is
 * left; scripts and transaction commands go straight to sqlite3_exec. Failures come out as
 * StorageError. The connection is opened without SQLite's own locking, so one thread at a time may
 * use it, which the pool in SqlStorage.cpp ensures by lending it to one caller.
 */
#include "server/SqlConnection.h"

#include <sqlite3.h>

#include <filesystem>
#include <fmt/format.h>
#include <unordered_map>

namespace server {
namespace {

class SqliteConnection final : public SqlConnection {
public:
    SqliteConnection(const std::string& path, bool syncEachCommit) {
        std::error_code error;
        const auto folder = std::filesystem::path(path).parent_path();
        // The error code is ignored on purpose: if the folder is still missing, the open below
        // fails and gives the reason.
        if (!folder.empty()) std::filesystem::create_directories(folder, error);
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which holds the message and has to be
            // closed. The text is copied first because it belongs to the handle.
            const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw StorageError(fmt::format("cannot open the SQLite database {}: {}", path, reason));
        }
        sqlite3_busy_timeout(db_, 5000);
        // WAL lets the page's readers run beside the writer. NORMAL writes each commit to the
        // log before it returns (a killed server loses nothing) and syncs the disk at
        // checkpoints: a sync per commit (FULL, when asked) caps a group commit at the disk's
        // flush rate. The storage checkpoints on a thread of its own (SqlStorage.cpp), so no
        // commit waits for one.
        Script(syncEachCommit ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=0;"
                              : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;");
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a connection that still has some.
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }

    Dialect dialect() const override { return Dialect::Sqlite; }

    void Script(const char* sql) override {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string reason = message ? message : sqlite3_errmsg(db_);
            sqlite3_free(message);
            throw StorageError("SQLite: " + reason);
        }
    }
    // Takes the write lock at the start, where the busy timeout applies. With a plain BEGIN a
    // transaction that reads and then writes, like Migrate's, could fail at its first write.
    void Begin() override { Script("BEGIN IMMEDIATE"); }
    void Commit() override { Script("COMMIT"); }
    void Rollback() noexcept override {
        // SQLite ends the transaction itself on some errors, such as a full disk. Autocommit is
        // then on again and there is nothing to roll back.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    // There is no pipeline here, so a failed write throws at once instead of at Commit.
    void Write(const char* sql, std::span<const SqlValue> values) override { Change(sql, values); }

    std::int64_t Change(const char* sql, std::span<const SqlValue> values) override {
        auto* statement = Bind(sql, values);
        while (Step(statement)) {
        }
        // Counts the rows changed by this statement itself, without those changed by triggers.
        return sqlite3_changes64(db_);
    }

    std::vector<SqlRow> Query(const char* sql, std::span<const SqlValue> values) override {
        auto* statement = Bind(sql, values);
        std::vector<SqlRow> rows;
        const int columns = sqlite3_column_count(statement);
        while (Step(statement)) {
            SqlRow& row = rows.emplace_back();
            row.reserve(columns);
            for (int i = 0; i < columns; ++i) {
                // The pointer is good until the next step, so the text is copied into the row.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.emplace_back(text ? text : "");
            }
        }
        return rows;
    }

    bool healthy() const override { return true; }

private:
    sqlite3_stmt* Bind(const char* sql, std::span<const SqlValue> values) {
        // The key is the pointer, not the text, so a caller must pass constants that outlive the
        // connection; a reused buffer would find the wrong statement.
        auto& statement = statements_[sql];
        if (!statement && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            statements_.erase(sql);
            throw StorageError(fmt::format("SQLite: {} in {}", sqlite3_errmsg(db_), sql));
        }
        // A statement that has run must be reset before it takes new values. Clearing drops the
        // old ones, which may point to text that is gone.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // SQLite reads $1 as a name and numbers names by first appearance, so a statement must
            // first mention its parameters in rising order. Text is bound without a copy and has
            // to live until the last step.
            const int index = static_cast<int>(i) + 1;
            if (const auto* number = std::get_if<std::int64_t>(&values[i])) sqlite3_bind_int64(statement, index, *number);
            else if (const auto* text = std::get_if<std::string_view>(&values[i]))
                sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
            else sqlite3_bind_null(statement, index);
        }
        return statement;
    }

    bool Step(sqlite3_stmt* statement) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        const std::string reason = sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        throw StorageError("SQLite: " + reason);
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, bool syncEachCommit) {
    return std::make_unique<SqliteConnection>(path, syncEachCommit);
}

}  // namespace server
