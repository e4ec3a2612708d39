// When SQLite syncs to the disk: --sqlite-sync reaches the connection's synchronous setting
// (NORMAL syncs at checkpoints, FULL in each commit), both in WAL mode.

#include "server/Options.h"
#include "server/SqlConnection.h"
#include "tests/server/ServerTestSupport.h"

#include <gtest/gtest.h>

namespace {

// An empty result gives an empty string, so a setting the database does not report fails the
// comparison instead of indexing a row that is not there.
std::string Pragma(server::SqlConnection& db, const char* sql) {
    const auto rows = db.Query(sql, {});
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

TEST(SqliteSync, EachCommitIsFullAndAtCheckpointsIsNormalBothWithTheWriteAheadLog) {
    server_tests::TempFolder folder;
    for (const auto& [eachCommit, expected] : {std::pair{false, "1"}, std::pair{true, "2"}}) {
        SCOPED_TRACE(eachCommit ? "each commit" : "at checkpoints");
        // Each case opens a database file of its own, so the setting read back comes from this
        // call and not from the case before.
        auto db = server::OpenSqlite(folder.path() + (eachCommit ? "/full.db" : "/normal.db"), eachCommit);
        EXPECT_EQ(Pragma(*db, "PRAGMA synchronous"), expected);  // 1 NORMAL, 2 FULL
        EXPECT_EQ(Pragma(*db, "PRAGMA journal_mode"), "wal");
    }
}

TEST(SqliteSync, TheOptionTakesCheckpointOrCommitAndRefusesAnythingElse) {
    struct Case {
        std::vector<std::string> arguments;
        bool eachCommit;
        const char* error;
    };
    // A wrong value and a missing one give different errors: "full" is read and refused, while a
    // bare --sqlite-sync has nothing after it to read.
    for (const auto& c : {Case{{}, false, ""}, Case{{"--sqlite-sync", "checkpoint"}, false, ""},
                          Case{{"--sqlite-sync", "commit"}, true, ""},
                          Case{{"--sqlite-sync", "full"}, false, "--sqlite-sync needs checkpoint or commit"},
                          Case{{"--sqlite-sync"}, false, "--sqlite-sync needs a value"}}) {
        const auto parsed = server::ParseOptions(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        // The options are compared only after a successful parse, so eachCommit is a mere filler
        // in the two failing cases.
        if (parsed.error.empty()) {
            EXPECT_EQ(parsed.options.sqliteSyncEachCommit, c.eachCommit);
        }
    }
    EXPECT_NE(server::Usage().find("--sqlite-sync"), std::string::npos);
}

}  // namespace
