#include "tests/server/ServerTestSupport.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <random>
#include <regex>

extern char** environ;

namespace server_tests {
namespace {

std::string FindPostgresBin() {
    std::error_code error;
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
        if (std::filesystem::exists(entry.path() / "bin" / "initdb")) found.push_back((entry.path() / "bin").string());
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.back();
}

pid_t Spawn(const std::vector<std::string>& arguments, int outputFd) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
    }
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "learnapp-server-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

int RunProgram(const std::vector<std::string>& arguments, std::string* output) {
    // The output goes through a file, not a pipe: a daemon the program starts (pg_ctl's
    // postgres) would keep a pipe open for ever.
    std::string name = (std::filesystem::temp_directory_path() / "learnapp-output-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) return -1;
    unlink(name.c_str());
    const pid_t pid = Spawn(arguments, fd);
    int status = 0;
    if (pid >= 0) waitpid(pid, &status, 0);
    if (output) {
        output->clear();
        lseek(fd, 0, SEEK_SET);
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) output->append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    if (pid < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> TestPostgres::AsServerUser(std::vector<std::string> arguments) const {
    if (!root_) return arguments;
    arguments.insert(arguments.begin(), {"/usr/sbin/runuser", "-u", "nobody", "--"});
    return arguments;
}

TestPostgres::TestPostgres(bool durable) : bin_(FindPostgresBin()), root_(geteuid() == 0), durable_(durable) {
    if (bin_.empty()) {
        ADD_FAILURE() << "PostgreSQL is not installed (the Debian package postgresql; tools/setup.sh installs it)";
        throw std::runtime_error("no PostgreSQL");
    }
    if (root_) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(folder_.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            throw std::runtime_error("cannot hand the PostgreSQL folder to the user nobody");
    }
    std::string output;
    const int code = RunProgram(AsServerUser({bin_ + "/initdb", "--no-sync", "--auth=trust", "--username=postgres",
                                              "--encoding=UTF8", "--locale=C", "-D", folder_.path() + "/data"}),
                                &output);
    if (code != 0) throw std::runtime_error("initdb failed: " + output);
    Start();
}

void TestPostgres::Start() {
    std::string output;
    const std::string settings = std::string("-c listen_addresses='' ") + (durable_ ? "" : "-c fsync=off ") +
                                 "-c max_connections=200 -c unix_socket_directories=" + folder_.path() + " -p 5432";
    const int code = RunProgram(AsServerUser({bin_ + "/pg_ctl", "-D", folder_.path() + "/data", "-o", settings, "-l",
                                              folder_.path() + "/server.log", "-w", "-t", "30", "start"}),
                                &output);
    if (code != 0) throw std::runtime_error("pg_ctl start failed: " + output);
}

void TestPostgres::Stop() {
    RunProgram(AsServerUser({bin_ + "/pg_ctl", "-D", folder_.path() + "/data", "-m", "immediate", "-w", "stop"}));
}

TestPostgres::~TestPostgres() { Stop(); }

std::string TestPostgres::NewDatabase() {
    const std::string name = "test" + std::to_string(++databases_);
    const std::string admin = fmt::format("postgresql://postgres@/postgres?host={}&port=5432", folder_.path());
    std::string output;
    const int code = RunProgram({bin_ + "/psql", "-q", "-d", admin, "-c", "CREATE DATABASE " + name}, &output);
    if (code != 0) throw std::runtime_error("CREATE DATABASE failed: " + output);
    return fmt::format("postgresql://postgres@/{}?host={}&port=5432", name, folder_.path());
}

std::string DeviceId(int n) { return fmt::format("{:040x}", 0xabc000 + n); }

std::string EventId(std::int64_t unixMillis, std::uint64_t counter) {
    const auto time = static_cast<std::uint64_t>(unixMillis);
    return fmt::format("{:08x}-{:04x}-7{:03x}-{:04x}-{:012x}", time >> 16, time & 0xFFFF, counter & 0xFFF,
                       0x8000 | ((counter >> 12) & 0x3FFF), counter >> 26);
}

LocalService::LocalService(server::Storage& storage, server::ServiceOptions options, int threads)
    : service_(storage, std::move(options)) {
    http_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http_.set_tcp_nodelay(true);
    http_.set_keep_alive_max_count(1000000);
    service_.Install(http_);
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    for (int i = 0; i < 3000 && !http_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalService::~LocalService() {
    http_.stop();
    thread_.join();
}

httplib::Client LocalService::Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(5);
    client.set_read_timeout(20);
    return client;
}

std::string ServerProgram() { return LEARNAPP_SERVER_PROGRAM; }

ServerProcess::ServerProcess(std::vector<std::string> options) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe");
    options.insert(options.begin(), ServerProgram());
    // The start line comes on standard output; the log goes to the test's own error output.
    std::vector<char*> argv;
    for (const auto& argument : options) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (error != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + ServerProgram());
    }
    std::string line;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    close(pipeFds[0]);
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("http://127\\.0\\.0\\.1:([0-9]+)")))
        throw std::runtime_error("learnapp-server did not start: " + line);
    port_ = std::stoi(match[1]);
}

void ServerProcess::Kill9() {
    if (pid_ < 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

ServerProcess::~ServerProcess() {
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

}  // namespace server_tests
