// A headless run's outcome does not depend on how busy the machine is: launchers started side
// by side, whose analytics start-up waits for a slow remote configuration, all log the same
// lines, through the fetch to the rate prompt's check.

#include "tests/app/ProgramRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace std::chrono_literals;

// The log without what differs between runs by nature: event times and the data folder.
std::string Normalised(const std::filesystem::path& log, const std::filesystem::path& data) {
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    std::string lines = std::regex_replace(text.str(), std::regex(R"("time":\d+)"), R"("time":T)");
    for (auto at = lines.find(data.string()); at != std::string::npos; at = lines.find(data.string()))
        lines.replace(at, data.string().size(), "<data>");
    return lines;
}

TEST(HeadlessLoad, LaunchersSideBySideAllReachTheSameLines) {
    testing_support::LoopbackServer server;
    server.http.Get("/config", [](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(1500ms);  // slower than the frames of a whole idle run
        r.set_content(R"({"newsletterPopupDefaultStyle": false})", "application/json");
    });
    server.Start();
    testing_support::TempDir dir;
    std::ofstream(dir / "settings.json") << R"({"remoteConfigUrl": ")" << server.Url("/config") << R"("})";
    constexpr int kRuns = 8;
    std::vector<testing_support::ProgramRun> runs;
    for (int i = 0; i < kRuns; ++i) {
        const auto folder = dir / std::to_string(i);
        std::filesystem::create_directories(folder);
        runs.push_back(testing_support::StartProgram({"launcher", "--headless", "--seed", "5", "--data-dir",
                                                      (folder / "data").string(), "--settings",
                                                      (dir / "settings.json").string(), "--log", (folder / "log").string()}));
    }
    std::vector<std::string> logs;
    for (int i = 0; i < kRuns; ++i) {
        EXPECT_EQ(testing_support::WaitFor(runs[i], 120s), 0) << "run " << i;
        logs.push_back(Normalised(dir / std::to_string(i) / "log", dir / std::to_string(i) / "data"));
    }
    EXPECT_NE(logs[0].find("Firebase Fetch succesful, activating data!"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("AppRater activation not authorized!"), std::string::npos) << logs[0];
    EXPECT_EQ(logs[0].find("no answer within"), std::string::npos) << logs[0];
    for (int i = 1; i < kRuns; ++i) EXPECT_EQ(logs[i], logs[0]) << "run " << i;
}

}  // namespace
