// learnapp-server: opens the database (migrating it), listens, prints one line naming the
// app's settings file, and serves until SIGINT or SIGTERM.

#include "server/Http.h"
#include "server/Log.h"
#include "server/Options.h"
#include "server/Service.h"
#include "server/Storage.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

// Points at the server on main's stack from just before the listen call until that call returns.
// Outside that span it is null, which turns Stop into a no-op.
httplib::Server* running = nullptr;

// Handler of SIGINT and SIGTERM. Stopping the server makes the blocking listen call in main
// return, so the program leaves by its normal path.
void Stop(int) {
    if (running) running->stop();
}

// Reads the file as raw bytes. Nullopt means it could not be opened; an empty file gives an empty
// string instead.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The settings the app reads with --settings: every address it posts to or fetches from.
std::string AppSettings(const std::string& base) {
    return "statisticsUrl=" + base + "\nremoteLogUrl=" + base + "/tobbulog.php\nanalyticsUrl=" + base +
           "/analytics\nappEventsUrl=" + base + "/appevents\nremoteConfigUrl=" + base + "/config\ncontentServer=" + base +
           "\nnewsletterHost=" + base + "\nnewsletterAccount=learnapp\nnewsletterList=parents\n";
}

// Returns the exit code so that main can write "return Fail(...)". Code 1 is a failed start; a
// wrong command line ends with 2.
int Fail(const std::string& message) {
    std::fprintf(stderr, "learnapp-server: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = server::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "learnapp-server: %s\n\n%s", parsed.error.c_str(), server::Usage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(server::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("learnapp-server %s\n", server::kVersion);
        return 0;
    }

    server::ServiceOptions service;
    service.retainDays = options.retainDays;
    service.postsPerSecond = options.postsPerSecond;
    service.contentDir = options.contentDir;
    if (!options.configFile.empty()) {
        const auto text = ReadFile(options.configFile);
        if (!text) return Fail("cannot read the configuration file " + options.configFile);
        // With exceptions turned off, broken JSON comes back as a discarded value. The check below
        // refuses that and also valid JSON of another type, such as a list.
        service.remoteConfig = nlohmann::json::parse(*text, nullptr, false);
        if (service.remoteConfig.is_discarded() || !service.remoteConfig.is_object())
            return Fail("the configuration file " + options.configFile + " is not a JSON object");
    }
    if (!options.adminTokenFile.empty()) {
        auto token = ReadFile(options.adminTokenFile);
        if (!token) return Fail("cannot read the admin token file " + options.adminTokenFile);
        while (!token->empty() && std::isspace(static_cast<unsigned char>(token->back()))) token->pop_back();
        // Measured after the trailing white space is gone: 15 characters and a newline are
        // refused, and a final newline never becomes part of the token.
        if (token->size() < 16) return Fail("the admin token must be at least 16 characters long");
        service.adminToken = *token;
    }

    std::unique_ptr<server::Storage> storage;
    try {
        // A StorageError from opening or from migrating ends the program here, before any port is
        // bound.
        storage = server::OpenStorage(options.database, options.sqliteSyncEachCommit ? server::SqliteSync::EachCommit
                                                                                      : server::SqliteSync::AtCheckpoints);
        const int version = storage->Migrate();
        server::LogLineInfo("the database is at schema version {}", version);
    } catch (const server::StorageError& error) {
        return Fail(error.what());
    }

    httplib::Server http;
    const int threads = options.threads;
    // The server takes ownership of the returned pool. The thread count is captured by value.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(100000);
    http.set_keep_alive_timeout(30);
    // The storage is declared before the server and the endpoints, so it is destroyed after both.
    server::Service endpoints(*storage, service);
    endpoints.Install(http);

    int port = options.port;
    // Port 0 lets the system choose a free port, and the call returns the one chosen. A failed
    // bind to a fixed port is turned into -1, so one check covers both ways.
    if (port == 0) port = http.bind_to_any_port(options.host);
    else if (!http.bind_to_port(options.host, port)) port = -1;
    // Names the requested port, because the local one is negative by now.
    if (port < 0) return Fail("cannot listen on " + options.host + ":" + std::to_string(options.port));

    const std::string shownHost = options.host == "0.0.0.0" ? "127.0.0.1" : options.host;
    const std::string base = "http://" + shownHost + ":" + std::to_string(port);
    std::error_code error;
    const auto folder = std::filesystem::path(options.settingsOut).parent_path();
    // The error code keeps this from throwing. A folder that could not be made shows up below,
    // when the file in it cannot be written.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    {
        // Written under a second name and then renamed over the real one, so a reader finds the
        // old settings or the complete new ones, not half a file.
        const std::string temporary = options.settingsOut + ".new";
        std::ofstream out(temporary, std::ios::trunc);
        out << AppSettings(base);
        out.close();
        if (!out || std::rename(temporary.c_str(), options.settingsOut.c_str()) != 0)
            return Fail("cannot write the app's settings file " + options.settingsOut);
    }
    std::printf("learnapp-server %s listening on %s; the app's settings: %s (./run numbers --settings %s)\n",
                server::kVersion, base.c_str(), options.settingsOut.c_str(), options.settingsOut.c_str());
    // Output to a pipe is buffered in blocks and the listen call does not return, so without the
    // flush a script waiting for this line would not see it.
    std::fflush(stdout);

    // Set before the handlers are installed; a signal arriving with the pointer still null would
    // be swallowed.
    running = &http;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    http.listen_after_bind();
    running = nullptr;
    server::LogLineInfo("stopped");
    return 0;
}
