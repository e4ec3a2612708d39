// learnapp-server under load: N keep-alive clients post statistics forms for a few seconds; the
// acknowledged posts a second and the p50 / p99 latency, for SQLite, PostgreSQL (a server the
// benchmark starts, as the tests do) and no storage at all (the records are dropped after the
// group "commit"), beside /healthz of the same service; then the parents' page of a child with
// 100,000 events.
//
//   learnapp_server_bench [--clients 32] [--seconds 5] [--only sqlite|postgresql|none|sqlite-commit]
// (sqlite-commit: SQLite syncing each commit, --sqlite-sync commit; only when asked for)

#include "server/EventTime.h"
#include "server/Service.h"
#include "server/Storage.h"
#include "tests/server/ServerTestSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Takes every group and keeps nothing: what the service costs without a database.
class DroppingStorage final : public server::Storage {
public:
    int Migrate() override { return 1; }
    int SchemaVersion() override { return 1; }
    // Returns at once whatever the group holds, so a run against this class shows the cost of the
    // service alone. The queries below answer empty to match: nothing posted can be read back.
    void Commit(const std::vector<server::Record>&) override {}
    bool Ping() override { return true; }
    server::ProgressRows Progress(const std::string&, const std::string&) override { return {}; }
    std::vector<std::string> GamesOf(const std::string&) override { return {}; }
    std::int64_t DeleteDevice(const std::string&) override { return 0; }
    server::PurgeCounts Purge(const std::string&, std::int64_t) override { return {}; }
    std::vector<server::DayTotal> CountsPerDay(int) override { return {}; }
    std::vector<server::LogLine> LogLines(int) override { return {}; }
    std::vector<server::SignUp> SignUps() override { return {}; }
    std::vector<server::ClientEvent> ClientEvents(int) override { return {}; }
};

// The result of one run. The rate and the percentiles cover successful requests only and stay 0
// when there were none; failed requests appear in the last two members.
struct Load {
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    std::size_t failed = 0;
    std::string failures;  // what the failed requests got and when: "Read after 5003 ms x1"
};

// `clients` threads, each one keep-alive connection, for `seconds`: statistics posts or /healthz.
Load Run(int port, int clients, double seconds, bool statistics) {
    // One list per client, all created before the first thread starts: each thread appends to its
    // own without a lock, and the references the threads hold stay valid.
    std::vector<std::vector<double>> latencies(clients);
    std::atomic<std::size_t> failed{0};
    std::mutex failuresMutex;
    std::map<std::string, int> failures;
    // One deadline for all clients, fixed before the threads start. It is checked only between
    // requests, so one begun just before it still runs to its end and is counted.
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // The client number is captured by value because the loop goes on changing it; everything
        // else is shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            const auto id = server_tests::DeviceId(c);
            const std::string path = "/?id=" + id + "&setLng=en&game_id=math";
            auto& mine = latencies[c];
            // Reserved ahead so that the list need not regrow and copy itself between requests,
            // which would lower the measured rate.
            mine.reserve(200000);
            for (std::uint64_t n = 0; Clock::now() < end; ++n) {
                const auto started = Clock::now();
                // The remainder is 0 for every fourth post, so posts 0, 4, 8 report a failure and
                // the three after each a success.
                const std::string form = statistics ? "task=CompareTask&action=Finished&label=" +
                                                          std::string(n % 4 ? "success" : "failure") +
                                                          "&date=43243200&measure=0&level=1&event_id=" +
                                                          server_tests::EventId(server::NowMillis(),
                                                                                (static_cast<std::uint64_t>(c) << 32) | n)
                                                    : std::string();
                const auto result = statistics ? client.Post(path.c_str(), form, "application/x-www-form-urlencoded")
                                               : client.Get("/healthz");
                // An empty result means that no answer came at all (connection, time limit); any
                // status but 200 counts as failed too. Neither kind adds a latency.
                if (!result || result->status != 200) {
                    ++failed;
                    std::lock_guard lock(failuresMutex);
                    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                    // The rounded time is part of the key, so equal errors are added up only when
                    // they also took the same number of milliseconds.
                    ++failures[fmt::format("{} after {:.0f} ms", result ? std::to_string(result->status)
                                                                         : httplib::to_string(result.error()), ms)];
                    continue;
                }
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
            }
        });
    }
    // The lists and the failure map are read without a lock from here on, which is sound only once
    // every thread has ended.
    for (auto& thread : threads) thread.join();
    std::vector<double> all;
    for (const auto& mine : latencies) all.insert(all.end(), mine.begin(), mine.end());
    std::sort(all.begin(), all.end());
    Load load;
    load.failed = failed;
    for (const auto& [what, count] : failures)
        load.failures += fmt::format("{}{} x{}", load.failures.empty() ? "" : ", ", what, count);
    // Without a single success there is no element to pick below; the failures are already filled
    // in, so the caller can still print them.
    if (all.empty()) return load;
    load.perSecond = static_cast<double>(all.size()) / seconds;
    // Positions in the sorted list, by whole-number division: with 1,000 latencies p50 is element
    // 500 and p99 element 990; with a single one both are element 0.
    load.p50Ms = all[all.size() / 2];
    load.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    return load;
}

void Measure(const char* name, server::Storage& storage, int clients, double seconds) {
    server::ServiceOptions options;
    options.postsPerSecond = 0;
    server_tests::LocalService service(storage, options, clients + 8);
    // The two loads run one after the other on the same service, so neither slows the other.
    const auto posts = Run(service.port(), clients, seconds, true);
    const auto health = Run(service.port(), clients, seconds, false);
    fmt::print("{:<11} {:>3} clients  posts: {:>8.0f}/s  p50 {:>6.2f} ms  p99 {:>6.2f} ms  failed {}   "
               "/healthz: {:>8.0f}/s  p50 {:>6.2f} ms  p99 {:>6.2f} ms\n",
               name, clients, posts.perSecond, posts.p50Ms, posts.p99Ms, posts.failed, health.perSecond, health.p50Ms,
               health.p99Ms);
    if (posts.failed + health.failed > 0)
        fmt::print("{:<11} failed posts: {}; failed /healthz: {}\n", name, posts.failures.empty() ? "-" : posts.failures,
                   health.failures.empty() ? "-" : health.failures);
}

// Needs a storage that is already migrated. The events go straight into it, not through the
// service, and under device number 999, which the clients of Measure, numbered from 0, do not
// reach with fewer than 1,000 of them.
void MeasurePage(server::Storage& storage, const char* name) {
    const auto id = server_tests::DeviceId(999);
    const auto now = server::NowMillis();
    const char* kinds[] = {"CompareTask", "SimpleNumberTask", "CountObjectTask", "CalculationTask",
                           "ArrangeTask", "LogicTask",        "MiniGameTask1",   "MiniGameTask"};
    std::vector<server::Record> group;
    for (int i = 0; i < 100000; ++i) {
        server::StatisticsEvent e;
        e.deviceId = id;
        e.game = "math";
        e.language = "en";
        // Every 50th event is a play time, the rest are answers: 2,000 and 98,000 of the 100,000.
        const bool time = i % 50 == 0;
        e.task = time ? "TotalTime" : kinds[i % 8];
        e.kind = time ? server::EventKind::TotalTime : server::EventKind::Answer;
        e.action = time ? "" : "Finished";
        e.label = time ? "" : (i % 3 ? "success" : "failure");
        e.measure = time ? (i % 1000) : 0;
        // Spreads the events over 300 days, 86,400,000 ms each: event 301 lies one day back, event
        // 599 lies 299. The id carries the same moment as occurredMs below.
        e.eventId = server_tests::EventId(now - (i % 300) * 86'400'000LL, static_cast<std::uint64_t>(i));
        e.receivedMs = now;
        e.occurredMs = now - (i % 300) * 86'400'000LL;
        // Derived from occurredMs, so it has to be set after it.
        e.day = server::UtcDay(e.occurredMs);
        group.push_back(std::move(e));
        // 100,000 events make exactly 20 groups of 5,000, so nothing is left over after the loop.
        // A total that is no multiple of the group size would need a last commit there.
        if (group.size() == 5000) {
            storage.Commit(group);
            group.clear();
        }
    }
    server_tests::LocalService service(storage);
    auto client = service.Client();
    const std::string path = "/?id=" + id + "&setLng=en&game_id=math";
    std::vector<double> times;
    std::size_t bytes = 0;
    for (int i = 0; i < 30; ++i) {
        const auto started = Clock::now();
        const auto result = client.Get(path.c_str());
        // Taken for every request, answered or not; the size printed is that of the last page that
        // arrived.
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
        if (result) bytes = result->body.size();
    }
    std::sort(times.begin(), times.end());
    // Of the 30 sorted times, element 15 is the p50 and the last one the worst.
    fmt::print("{:<11} page of an id with 100,000 events (300 days): p50 {:.2f} ms, worst {:.2f} ms, {} bytes\n", name,
               times[times.size() / 2], times.back(), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    int clients = 32;
    double seconds = 5;
    std::string only;
    // Options are read as pairs of name and value: a last name without a value is ignored, and an
    // unknown name is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--clients")) clients = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    }
    try {
        if (only.empty() || only == "none") {
            DroppingStorage dropping;
            Measure("no storage", dropping, clients, seconds);
        }
        if (only.empty() || only == "sqlite") {
            server_tests::TempFolder folder;
            // Declared after the folder and therefore destroyed before it; the order matters
            // because the database file lies inside.
            auto sqlite = server::OpenStorage("sqlite:" + folder.path() + "/server.db");
            sqlite->Migrate();
            Measure("SQLite", *sqlite, clients, seconds);
            MeasurePage(*sqlite, "SQLite");
        }
        if (only == "sqlite-commit") {  // not in the default run: it measures the disk's flush
            server_tests::TempFolder folder;
            auto sqlite = server::OpenStorage("sqlite:" + folder.path() + "/server.db", server::SqliteSync::EachCommit);
            sqlite->Migrate();
            Measure("SQLite sync", *sqlite, clients, seconds);
        }
        if (only.empty() || only == "postgresql") {
            // Must outlive the storage opened on it, hence declared first.
            server_tests::TestPostgres postgres(true);
            auto pg = server::OpenStorage(postgres.NewDatabase());
            pg->Migrate();
            Measure("PostgreSQL", *pg, clients, seconds);
            MeasurePage(*pg, "PostgreSQL");
        }
    } catch (const std::exception& error) {
        // An exception ends the whole run, including the storages still to come; lines already
        // printed stand.
        fmt::print(stderr, "learnapp_server_bench: {}\n", error.what());
        return 1;
    }
    return 0;
}
