/*
 * Implements SqlConnection on libpq, with one session per object. Reads and single changes run at
 * once through ExecPrepared, while BeginWrites switches the session to pipeline mode, where Write
 * only queues and Commit reads all the results. Both ways share Prepared, which prepares a
 * statement at its first use and remembers its name. That memory must match the server's session,
 * so it is emptied whenever the session is reset or its statements are in doubt. Failures surface
 * as StorageError.
 */
#include "server/SqlConnection.h"

#include <libpq-fe.h>

#include <fmt/format.h>
#include <string>
#include <unordered_map>

namespace server {
namespace {

// Holds the values in the form libpq takes: an array of pointers to zero-terminated text, with a
// null pointer for SQL NULL. The pointers lead into this object's own strings, so it must outlive
// the call that uses them, and a copy would still point into the original.
struct Parameters {
    std::vector<std::string> texts;
    std::vector<const char*> pointers;

    explicit Parameters(std::span<const SqlValue> values) {
        texts.reserve(values.size());
        for (const auto& value : values) {
            // A null value adds an empty string too, so that texts and values keep the same
            // indexes.
            if (const auto* number = std::get_if<std::int64_t>(&value)) texts.push_back(std::to_string(*number));
            else if (const auto* text = std::get_if<std::string_view>(&value)) texts.emplace_back(*text);
            else texts.emplace_back();
        }
        // Pointers are taken only once texts is complete, since moving a short string would change
        // its address.
        for (std::size_t i = 0; i < values.size(); ++i)
            pointers.push_back(std::holds_alternative<std::nullptr_t>(values[i]) ? nullptr : texts[i].c_str());
    }
};

class PostgresqlConnection final : public SqlConnection {
public:
    explicit PostgresqlConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
        if (PQstatus(conn_) != CONNECTION_OK) {
            // The message belongs to the connection, so it is copied before PQfinish frees it. The
            // destructor does not run when a constructor throws, which is why the connection is
            // closed here.
            const std::string reason = ErrorText();
            PQfinish(conn_);
            throw StorageError("PostgreSQL: cannot connect: " + reason);
        }
        // Drops the server's notices, which libpq would otherwise print to standard error.
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    }
    ~PostgresqlConnection() override { PQfinish(conn_); }

    Dialect dialect() const override { return Dialect::Postgresql; }

    void Script(const char* sql) override { Check(PQexec(conn_, sql), sql); }

    // A group of writes goes as one pipeline: BEGIN, the inserts and COMMIT reach the server in
    // one go and their results are read at the end, so a group costs one round trip.
    void Begin() override { Script("BEGIN"); }

    // From here until Commit or Rollback only Write may be used: Script, Change and Query rely on
    // blocking libpq calls that pipeline mode refuses.
    void BeginWrites() override {
        if (PQenterPipelineMode(conn_) != 1) throw StorageError("PostgreSQL: " + ErrorText());
        pipelined_ = 0;
        SendQuery("BEGIN", {});
    }

    // Outside a pipeline this is a plain COMMIT. Inside one it is the first point where an error
    // in a queued write becomes known, and a failure of any of them fails the whole group.
    void Commit() override {
        if (!PQpipelineStatus(conn_)) return Script("COMMIT");
        SendQuery("COMMIT", {});
        if (PQpipelineSync(conn_) != 1) Fail("PostgreSQL: " + ErrorText());
        std::string firstError;
        // Each queued command delivers its results followed by a null, so the inner loop runs once
        // per command. BEGIN, one prepare, one insert and COMMIT make pipelined_ 4. Only the first
        // error is kept, because the commands after it merely report that the pipeline was
        // aborted.
        for (int i = 0; i < pipelined_; ++i) {
            while (PGresult* result = PQgetResult(conn_)) {
                const auto status = PQresultStatus(result);
                if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && firstError.empty())
                    firstError = status == PGRES_PIPELINE_ABORTED ? "the group was aborted" : PQresultErrorMessage(result);
                PQclear(result);
            }
        }
        // The sync point has a result of its own, which pipelined_ does not count.
        PGresult* sync = PQgetResult(conn_);
        const bool synced = sync && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
        PQclear(sync);
        if (!synced && firstError.empty()) firstError = ErrorText();
        // Pipeline mode must end before Rollback, which can then send ROLLBACK instead of
        // resetting the session.
        PQexitPipelineMode(conn_);
        if (!firstError.empty()) {
            names_.clear();  // statements prepared in the group may not exist
            Rollback();
            throw StorageError("PostgreSQL: " + Trimmed(firstError));
        }
    }

    // May be called again after a failed Commit: with no transaction open, or with the connection
    // lost, it does nothing.
    void Rollback() noexcept override {
        if (PQpipelineStatus(conn_)) {
            // An interrupted pipeline is not worth unwinding: a fresh session has no transaction
            // and no statements prepared.
            PQreset(conn_);
            names_.clear();
            return;
        }
        if (PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) != PQTRANS_IDLE) PQclear(PQexec(conn_, "ROLLBACK"));
    }

    // In a pipeline a normal return means only that the write is queued; its outcome comes with
    // Commit.
    void Write(const char* sql, std::span<const SqlValue> values) override {
        if (!PQpipelineStatus(conn_)) {
            Change(sql, values);
            return;
        }
        SendPrepared(sql, values);
    }

    std::int64_t Change(const char* sql, std::span<const SqlValue> values) override {
        PGresult* result = ExecPrepared(sql, values);
        const char* changed = PQcmdTuples(result);
        // PQcmdTuples gives an empty string for statements that count no rows. The text belongs to
        // the result, so it is parsed before PQclear.
        const std::int64_t count = changed && *changed ? std::stoll(changed) : 0;
        PQclear(result);
        return count;
    }

    std::vector<SqlRow> Query(const char* sql, std::span<const SqlValue> values) override {
        PGresult* result = ExecPrepared(sql, values);
        std::vector<SqlRow> rows(PQntuples(result));
        const int columns = PQnfields(result);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            rows[r].reserve(columns);
            // Values arrive as text, and PQgetvalue gives an empty string for NULL, so the two
            // look alike here.
            for (int c = 0; c < columns; ++c) rows[r].emplace_back(PQgetvalue(result, r, c));
        }
        PQclear(result);
        return rows;
    }

    // Reports the state libpq last saw without asking the server, so a dropped link shows only
    // after a call has failed.
    bool healthy() const override { return PQstatus(conn_) == CONNECTION_OK; }

private:
    static std::string Trimmed(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        return text;
    }
    std::string ErrorText() const { return Trimmed(PQerrorMessage(conn_)); }

    // The reason is a string of its own, so it survives the reset in Rollback, which replaces the
    // connection's message.
    [[noreturn]] void Fail(const std::string& reason) {
        Rollback();
        throw StorageError(reason);
    }

    // The map compares addresses, not text. Each sql must therefore stay unchanged at its address
    // for the life of the connection, as string literals do; a reused buffer would run the
    // statement prepared for its earlier text.
    const std::string& Prepared(const char* sql) {
        auto found = names_.find(sql);
        if (found != names_.end()) return found->second;
        // The number keeps rising even when names_ is cleared, so a new name cannot clash with a
        // statement the session still holds.
        std::string name = "s" + std::to_string(nextName_++);
        if (PQpipelineStatus(conn_)) {
            if (PQsendPrepare(conn_, name.c_str(), sql, 0, nullptr) != 1) Fail("PostgreSQL: " + ErrorText());
            // A queued prepare delivers a result too, so Commit has to count it.
            ++pipelined_;
        } else {
            Check(PQprepare(conn_, name.c_str(), sql, 0, nullptr), sql);
        }
        return names_.emplace(sql, std::move(name)).first->second;
    }

    void SendQuery(const char* sql, std::span<const SqlValue> values) {
        // libpq copies the values while sending, so they may go out of scope on return.
        const Parameters parameters(values);
        if (PQsendQueryParams(conn_, sql, static_cast<int>(values.size()), nullptr, parameters.pointers.data(), nullptr,
                              nullptr, 0) != 1)
            Fail("PostgreSQL: " + ErrorText());
        ++pipelined_;
    }

    void SendPrepared(const char* sql, std::span<const SqlValue> values) {
        // Comes first because it may queue the prepare, which has to reach the server before the
        // execution. A first use thus adds 2 to pipelined_, later ones 1.
        const auto& name = Prepared(sql);
        const Parameters parameters(values);
        if (PQsendQueryPrepared(conn_, name.c_str(), static_cast<int>(values.size()), parameters.pointers.data(),
                                nullptr, nullptr, 0) != 1)
            Fail("PostgreSQL: " + ErrorText());
        ++pipelined_;
    }

    // The caller owns the returned result and must clear it. On failure it is cleared here and
    // nothing is returned.
    PGresult* ExecPrepared(const char* sql, std::span<const SqlValue> values) {
        const auto& name = Prepared(sql);
        const Parameters parameters(values);
        PGresult* result = PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()),
                                          parameters.pointers.data(), nullptr, nullptr, 0);
        const auto status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string reason = result ? PQresultErrorMessage(result) : ErrorText();
            PQclear(result);
            // Prepared statements end with their session, so the names are useless once the
            // connection is lost.
            if (PQstatus(conn_) != CONNECTION_OK) names_.clear();
            throw StorageError("PostgreSQL: " + Trimmed(reason));
        }
        return result;
    }

    // Takes ownership of the result and clears it on both paths. A null result has the status of a
    // fatal error, so its reason comes from the connection.
    void Check(PGresult* result, const char* sql) {
        const auto status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            PQclear(result);
            return;
        }
        const std::string reason = result ? PQresultErrorMessage(result) : ErrorText();
        PQclear(result);
        throw StorageError(fmt::format("PostgreSQL: {} ({})", Trimmed(reason), std::string_view(sql).substr(0, 60)));
    }

    PGconn* conn_;
    std::unordered_map<const char*, std::string> names_;
    int pipelined_ = 0;
    int nextName_ = 0;
};

}  // namespace

// Connects before returning and throws StorageError if that fails, so the result is never null.
std::unique_ptr<SqlConnection> OpenPostgresql(const std::string& url) {
    return std::make_unique<PostgresqlConnection>(url);
}

}  // namespace server
