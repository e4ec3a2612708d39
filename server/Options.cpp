/*
 * Turns the command line into an Options value or the first error found. ParseOptions walks the
 * arguments once, writing each value over the default set in Options, and stops at the first bad
 * one. Only after the walk does it fill an empty database or settings path from DataFolder, which
 * reads the environment. Usage repeats defaults and ranges as plain text, so a change to one of
 * them has to be made there too.
 */
#include "server/Options.h"

#include "server/Form.h"

#include <cstdlib>

namespace server {

// A variable that is set but empty counts as unset. With neither variable usable the result is
// relative to the working directory. This only builds the path and creates no folder.
std::string DataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/learnapp-server";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/learnapp-server";
    return "learnapp-server";
}

std::string Usage() {
    return R"(Usage: learnapp-server [OPTIONS]
The other end of the learning app: play statistics and the parents' page, the remote log,
analytics and app events, remote configuration, the ads feed and newsletter sign-ups.

  --listen HOST:PORT        where to listen (default 127.0.0.1:8080; port 0: any free port)
  --database URL            sqlite:PATH (default: server.db in the data folder
                            $XDG_DATA_HOME/learnapp-server) or postgresql://...
  --sqlite-sync WHEN        checkpoint (default): SQLite syncs to the disk once a second, so a
                            power cut can lose the last second's posts (a killed server loses
                            none); commit: each commit is synced, at the disk's flush rate
  --content DIR             the ads feed and its pictures, served at /dynads/
  --config FILE             remote configuration values: a JSON object
  --admin-token-file FILE   opens /admin to the token in FILE (without it /admin does not exist)
  --retain-days N           keep play events, log lines and analytics N days (default 365)
  --rate-limit N            posts a second from one address (default 100, bursts of 1000; 0: no limit)
  --threads N               connections served at once (default 64)
  --settings-out FILE       where to write the app's settings file (default: app-settings.txt in
                            the data folder)
  --help, --version
)";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    auto& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& name = arguments[i];
        if (name == "--help") { o.help = true; continue; }
        if (name == "--version") { o.version = true; continue; }
        // Options without a value are handled above, so from here a name needs an argument after
        // it. A final "--threads" reports "--threads needs a value", a final "foo" reports
        // "unknown argument foo".
        if (i + 1 >= arguments.size()) {
            parsed.error = name.starts_with("--") ? name + " needs a value" : "unknown argument " + name;
            return parsed;
        }
        // The next argument is the value whatever it looks like: "--config --help" names a file
        // "--help" and shows no help.
        const std::string& value = arguments[++i];
        // Writes out only when the value lies in the range, both ends included; otherwise it sets
        // the error, which the check at the end of the loop turns into a return.
        const auto number = [&](int lowest, int highest, int& out) {
            const auto n = ParseInteger(value);
            if (!n || *n < lowest || *n > highest) parsed.error = name + " needs a whole number from " +
                                                                  std::to_string(lowest) + " to " + std::to_string(highest);
            else out = static_cast<int>(*n);
        };
        if (name == "--listen") {
            // Splitting at the last colon leaves earlier ones in the host: "::1:8080" gives host
            // "::1" and port 8080. A leading colon as the only one, as in ":8080", means no host
            // and is refused.
            const auto colon = value.rfind(':');
            int port = 0;
            if (colon == std::string::npos || colon == 0) parsed.error = "--listen needs HOST:PORT";
            else {
                o.host = value.substr(0, colon);
                const auto n = ParseInteger(value.substr(colon + 1));
                if (!n || *n < 0 || *n > 65535) parsed.error = "--listen needs a port from 0 to 65535";
                else port = static_cast<int>(*n);
            }
            o.port = port;
        } else if (name == "--database") o.database = value;
        else if (name == "--sqlite-sync") {
            if (value == "checkpoint" || value == "commit") o.sqliteSyncEachCommit = value == "commit";
            else parsed.error = "--sqlite-sync needs checkpoint or commit";
        }
        else if (name == "--content") o.contentDir = value;
        else if (name == "--config") o.configFile = value;
        else if (name == "--admin-token-file") o.adminTokenFile = value;
        else if (name == "--settings-out") o.settingsOut = value;
        else if (name == "--retain-days") number(1, 36500, o.retainDays);
        else if (name == "--threads") number(4, 4096, o.threads);
        else if (name == "--rate-limit") {
            // The limit is held as a double but number fills an int, so the value goes through a
            // local.
            int rate = 0;
            number(0, 1000000, rate);
            o.postsPerSecond = rate;
        } else parsed.error = "unknown option " + name;
        if (!parsed.error.empty()) return parsed;
    }
    // Testing for empty here means that an option given with an empty value gets the default too.
    if (o.database.empty()) o.database = "sqlite:" + DataFolder() + "/server.db";
    if (o.settingsOut.empty()) o.settingsOut = DataFolder() + "/app-settings.txt";
    return parsed;
}

}  // namespace server
