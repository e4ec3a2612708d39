#pragma once
// One connection to a database, the small part that differs between SQLite and PostgreSQL.
// Statements are the constant texts of Queries.h with parameters $1, $2, ... (both databases
// read that form); every value goes in as a parameter, never into the text. A connection
// prepares each statement once and keeps it.
//
// A failure is a StorageError. Writes between Begin and Commit may report theirs only at Commit
// (PostgreSQL sends the whole group in one pipeline).

#include "server/Storage.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string_view>;
using SqlRow = std::vector<std::string>;  // NULL reads as ""

enum class Dialect { Sqlite, Postgresql };

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual Dialect dialect() const = 0;
    // A script of statements without parameters (schema changes).
    virtual void Script(const char* sql) = 0;
    virtual void Begin() = 0;
    // A transaction of writes only (Write, no Query or Change until Commit).
    virtual void BeginWrites() { Begin(); }
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;
    virtual void Write(const char* sql, std::span<const SqlValue> values) = 0;
    // Runs at once (also inside a transaction); returns the rows changed.
    virtual std::int64_t Change(const char* sql, std::span<const SqlValue> values) = 0;
    virtual std::vector<SqlRow> Query(const char* sql, std::span<const SqlValue> values) = 0;
    // False when the connection is broken for good; the pool then opens a new one.
    virtual bool healthy() const = 0;
};

// syncEachCommit: synchronous=FULL instead of NORMAL (see SqliteSync in Storage.h).
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, bool syncEachCommit = false);
std::unique_ptr<SqlConnection> OpenPostgresql(const std::string& url);

}  // namespace server
