// kill -9 of learnapp-server in the middle of a stream of posts loses no acknowledged one.

#include "server/EventTime.h"
#include "tests/server/ServerTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

TEST(KillTest, NoAcknowledgedPostIsLostWhenTheServerIsKilled) {
    server_tests::TempFolder folder;
    const std::string database = folder.path() + "/server.db";
    auto process = std::make_unique<server_tests::ServerProcess>(std::vector<std::string>{
        "--listen", "127.0.0.1:0", "--database", "sqlite:" + database, "--rate-limit", "0", "--settings-out",
        folder.path() + "/app-settings.txt"});
    const int port = process->port();
    const auto id = server_tests::DeviceId(1);
    std::mutex mutex;
    std::set<std::string> acknowledged;
    std::atomic<int> sent{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_connection_timeout(2);
            client.set_read_timeout(5);
            for (std::uint64_t n = 0; n < 20000 && !stop; ++n) {
                const auto eventId = server_tests::EventId(server::NowMillis(), (static_cast<std::uint64_t>(c) << 20) | n);
                const std::string form =
                    "task=CompareTask&action=Finished&label=success&date=1&measure=0&level=0&event_id=" + eventId;
                ++sent;
                const auto result =
                    client.Post(("/?id=" + id + "&setLng=en&game_id=math").c_str(), form, "application/x-www-form-urlencoded");
                if (!result) break;  // the server is gone
                if (result->status == 200) {
                    std::lock_guard lock(mutex);
                    acknowledged.insert(eventId);
                }
            }
        });
    }
    // Kill it once a good number of posts went through, with more in flight.
    for (int i = 0; i < 20000; ++i) {
        {
            std::lock_guard lock(mutex);
            if (acknowledged.size() >= 400) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    process->Kill9();
    stop = true;
    for (auto& client : clients) client.join();
    ASSERT_GE(acknowledged.size(), 400u);
    ASSERT_LT(acknowledged.size(), static_cast<std::size_t>(sent.load()));  // some were in flight

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT event_id FROM events", -1, &statement, nullptr), SQLITE_OK);
    std::set<std::string> stored;
    while (sqlite3_step(statement) == SQLITE_ROW) stored.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    std::size_t lost = 0;
    for (const auto& eventId : acknowledged) lost += stored.count(eventId) ? 0 : 1;
    EXPECT_EQ(lost, 0u) << "of " << acknowledged.size() << " acknowledged posts";
    EXPECT_GE(stored.size(), acknowledged.size());
}

TEST(KillTest, TheProgramStartsOnAFreshDataFolderAndNamesTheAppSettings) {
    server_tests::TempFolder folder;
    const std::string settings = folder.path() + "/app-settings.txt";
    std::string output;
    EXPECT_EQ(server_tests::RunProgram({server_tests::ServerProgram(), "--version"}, &output), 0);
    EXPECT_EQ(output.rfind("learnapp-server ", 0), 0u);
    EXPECT_EQ(server_tests::RunProgram({server_tests::ServerProgram(), "--database", "mysql://x"}, &output), 1);
    EXPECT_NE(output.find("sqlite: or postgresql://"), std::string::npos);
    EXPECT_EQ(server_tests::RunProgram({server_tests::ServerProgram(), "--listen"}, &output), 2);
    EXPECT_EQ(server_tests::RunProgram({server_tests::ServerProgram(), "--admin-token-file", folder.path() + "/none"}, &output), 1);

    setenv("XDG_DATA_HOME", (folder.path() + "/data").c_str(), 1);
    server_tests::ServerProcess process({"--listen", "127.0.0.1:0"});
    httplib::Client client("127.0.0.1", process.port());
    const auto health = client.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    std::ifstream in(folder.path() + "/data/learnapp-server/app-settings.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string base = "http://127.0.0.1:" + std::to_string(process.port());
    EXPECT_NE(text.find("statisticsUrl=" + base + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("remoteLogUrl=" + base + "/tobbulog.php\n"), std::string::npos);
    EXPECT_NE(text.find("remoteConfigUrl=" + base + "/config\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/data/learnapp-server/server.db"));
}

}  // namespace
