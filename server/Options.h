#pragma once
// learnapp-server's command line.

#include <optional>
#include <string>
#include <vector>

namespace server {

inline constexpr const char* kVersion = "1.0.0";

struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;  // 0: any free port (the start line names it)
    std::string database;  // "" until defaulted: sqlite: in the XDG data folder
    bool sqliteSyncEachCommit = false;  // --sqlite-sync full
    std::string contentDir;
    std::string configFile;
    std::string adminTokenFile;
    std::string settingsOut;  // where the app's settings file goes ("" : beside the default database)
    int retainDays = 365;
    double postsPerSecond = 100;
    int threads = 64;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // non-empty: print it and the usage, exit 2
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

// $XDG_DATA_HOME/learnapp-server (or ~/.local/share/learnapp-server).
std::string DataFolder();

std::string Usage();

}  // namespace server
