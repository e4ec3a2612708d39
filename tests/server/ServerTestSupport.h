#pragma once
// Fixtures of the server's tests: a temporary folder, a real PostgreSQL server of the
// distribution started for the test (initdb into the folder, a unix socket there, no TCP; run as
// `nobody` when the tests run as root, since PostgreSQL refuses root), the service on a
// loopback port in this process, and learnapp-server as a child process.

#include "server/Http.h"
#include "server/Service.h"
#include "server/Storage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace server_tests {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Runs a program (argument vector, no shell); returns its exit code, its output in `output`.
int RunProgram(const std::vector<std::string>& arguments, std::string* output = nullptr);

// Fails the test (ADD_FAILURE + throws) when PostgreSQL's programs are missing: never skips.
class TestPostgres {
public:
    // durable: fsync on, as a real installation runs (the tests run without it, for speed).
    explicit TestPostgres(bool durable = false);
    ~TestPostgres();
    // A new, empty database on the server; its postgresql:// address.
    std::string NewDatabase();
    void Stop();
    void Start();
    std::string Program(const std::string& name) const { return bin_ + "/" + name; }

private:
    std::vector<std::string> AsServerUser(std::vector<std::string> arguments) const;
    TempFolder folder_;
    std::string bin_;
    bool root_ = false;
    bool durable_ = false;
    int databases_ = 0;
};

// The id of a child's device as the app makes it (40 lower-case hex characters).
std::string DeviceId(int n);

// A UUIDv7 text for the time and a counter.
std::string EventId(std::int64_t unixMillis, std::uint64_t counter);

// The service on 127.0.0.1 in this process.
class LocalService {
public:
    LocalService(server::Storage& storage, server::ServiceOptions options = {}, int threads = 16);
    ~LocalService();
    int port() const { return port_; }
    httplib::Client Client() const;

private:
    server::Service service_;
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

// learnapp-server as a child process; the port is read from its start line.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> options);
    ~ServerProcess();
    int port() const { return port_; }
    void Kill9();

private:
    int pid_ = -1;
    int port_ = 0;
};

// The `learnapp-server` program built beside the tests.
std::string ServerProgram();

}  // namespace server_tests
