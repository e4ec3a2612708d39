// The program against hostile servers and damaged text, headless, with its servers on
// loopback: answers nested too deep, absurd Retry-After values, a picture of too many pixels,
// junk answers of the remote log, folder names in error lines, stray bytes in a table.

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "engine/scene/Engine.h"
#include "tests/support/BlackPng.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>

namespace {

using testing_support::LoopbackServer;
using testing_support::TempDir;

// Runs whole builds headless against a loopback server with awkward answers, or on a damaged text
// table, and judges them by exit code, log lines, captured posts and dumped output. A test
// prepares the server or content first, then calls Run, which leaves the finished App in the
// fixture so that Line can still search its log. The remote-log test drives the frames itself
// instead. Options persist in the fixture, so a test can set extra ones before Run.
class ProgramRun : public testing::Test {
protected:
    ProgramRun() { engine::Log::SetEcho(false); }
    ~ProgramRun() override { engine::Log::SetEcho(true); }

    // Runs the build headless for its idle frames with these settings; the exit code.
    int Run(const std::string& build, const nlohmann::json& settings, std::filesystem::path content = {}) {
        // The temporary stream closes at the end of this statement, so the settings are completely
        // written before the App is constructed.
        std::ofstream(dir / "settings.json") << settings.dump();
        options.build = build;
        options.headless = true;
        options.seed = 3;
        options.dataDir = dir / "data";
        options.settingsFile = dir / "settings.json";
        app = std::make_unique<app::App>(options, content.empty() ? testing_support::ContentRoot() : content);
        // A failed start gives -1, which cannot be mistaken for the 0 that the tests expect.
        if (!app->Start()) return -1;
        app::HeadlessFrontEnd frontEnd(app->engine());
        return app->Run(frontEnd, out);
    }
    // Returns the text of a log line found by this part, or an empty string when there is none,
    // which is why callers test for emptiness.
    std::string Line(const std::string& part) const {
        const auto line = app->log().Find(part);
        return line ? line->text : std::string();
    }

    // Declared first and so destroyed last: the app is gone before the folder holding its data is
    // removed.
    TempDir dir;
    app::Options options;
    std::unique_ptr<app::App> app;
    std::ostringstream out;
};

// The launcher starts its analytics at once; its remote configuration is the server's answer.
TEST_F(ProgramRun, ARemoteConfigurationNestedDeepIsInvalidAndTheLauncherGoesOn) {
    LoopbackServer server;
    const std::string deep = R"({"newsletterPopupDefaultStyle": )" + std::string(400000, '[') + std::string(400000, ']') + "}";
    server.http.Get("/config", [&](const httplib::Request&, httplib::Response& r) { r.set_content(deep, "application/json"); });
    server.Start();
    // The two runs of 400,000 brackets make a body of roughly 800,000 bytes. Keeping it below 1
    // MiB (1,048,576) makes the nesting, not a larger size, the thing under test.
    ASSERT_LT(deep.size(), std::size_t{1} << 20);
    EXPECT_EQ(Run("launcher", {{"remoteConfigUrl", server.Url("/config")}}), 0);
    EXPECT_FALSE(Line("Firebase Fetch failed due to reason: Invalid!").empty());
    EXPECT_FALSE(Line("AppRater").empty()) << "the start-up went on to the rate prompt's check";
}

TEST_F(ProgramRun, AnAbsurdRetryAfterThrottlesForADayAtMost) {
    // The first number does not fit in 64 bits, the second is the largest signed 64-bit value, so
    // adding the current time to it would overflow, and the third uses the date form of the
    // header.
    for (const std::string value : {"99999999999999999999", "9223372036854775807", "Fri, 31 Dec 9999 23:59:59 GMT"}) {
        SCOPED_TRACE(value);
        LoopbackServer server;
        server.http.Get("/config", [&](const httplib::Request&, httplib::Response& r) {
            r.status = 429;
            r.set_header("Retry-After", value);
        });
        server.Start();
        ASSERT_EQ(Run("launcher", {{"remoteConfigUrl", server.Url("/config")}}), 0);
        const auto line = Line("Firebase Fetch throttled until ");
        std::smatch date;
        ASSERT_TRUE(std::regex_search(line, date, std::regex(R"((\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d) UTC)"))) << line;
        std::tm until{};
        // std::tm counts years from 1900 and months from zero, so a logged 2031-05-09 becomes 131,
        // 4 and 9. timegm then reads the fields as UTC, as the log line states them, whatever the
        // machine's time zone.
        until.tm_year = std::stoi(date[1]) - 1900;
        until.tm_mon = std::stoi(date[2]) - 1;
        until.tm_mday = std::stoi(date[3]);
        until.tm_hour = std::stoi(date[4]);
        until.tm_min = std::stoi(date[5]);
        until.tm_sec = std::stoi(date[6]);
        const auto wait = timegm(&until) - std::time(nullptr);
        // A day is 86,400 seconds. Time passes between the throttling and this check, so a
        // remaining wait above 86,280 is accepted, but never one above the full day.
        EXPECT_GT(wait, 24 * 3600 - 120) << line;
        EXPECT_LE(wait, 24 * 3600) << line;
        // The app goes before its data folder is deleted, and the next value then starts without
        // anything stored in this round.
        app.reset();
        std::filesystem::remove_all(dir / "data");
    }
}


// The numbers splash shows the ad while it checks the link server (here the same loopback
// server, which answers).
TEST_F(ProgramRun, AnAdPictureOfTooManyPixelsIsRefusedWithALineNamingIt) {
    LoopbackServer server;
    // 8192 x 8192 is 67,108,864 pixels, four times the 16,777,216 named in the expected line, yet
    // the file stays under 300 KiB. A check of the download's size alone would not reveal how
    // large the decoded picture is.
    const auto picture = testing_support::BlackPng(8192, 8192);
    ASSERT_LT(picture.size(), std::size_t{300} << 10);
    // Atomic because the server's handler increments it on another thread.
    std::atomic<int> pictures{0};
    server.http.Get("/dynads/dynamic_en.ads", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"({"play": [{"id": "letterloop", "img": "huge.png"}]})", "application/json");
    });
    server.http.Get("/dynads/huge.png", [&](const httplib::Request&, httplib::Response& r) {
        ++pictures;
        r.set_content(picture, "image/png");
    });
    server.http.Get("/go", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
    server.Start();
    EXPECT_EQ(Run("numbers", {{"contentServer", server.Url("")}, {"linkServerUrl", server.Url("/go")}, {"appId", "numberloop"}}), 0);
    // Exactly one request shows that the picture was really asked for, and that its refusal did
    // not lead to another fetch during the run.
    EXPECT_EQ(pictures.load(), 1);
    const auto line = Line("DynamicAdDownloader: the ad picture huge.png could not be fetched: ");
    EXPECT_NE(line.find("8192 x 8192 pixels; at most 16777216 pixels in all are read"), std::string::npos) << line;
}

// The remote log endpoint answers a megabyte of control bytes; an error line names the data
// and content folders.
TEST_F(ProgramRun, TheRemoteLogPostsNoFolderNamesAndQuotesOnlyTheStartOfAnAnswer) {
    LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> posted;
    const std::string junk(1 << 20, '\x07');
    server.http.Post("/tobbulog.php", [&](const httplib::Request& request, httplib::Response& r) {
        std::lock_guard lock(mutex);
        posted.push_back(request.get_param_value("Log"));
        r.set_content(junk, "text/plain");
    });
    server.Start();
    std::ofstream(dir / "settings.json") << R"({"remoteLogUrl": ")" << server.Url("/tobbulog.php") << R"("})";
    options.build = "letters";
    options.headless = true;
    options.dataDir = dir / "data";
    options.settingsFile = dir / "settings.json";
    app = std::make_unique<app::App>(options, testing_support::ContentRoot());
    ASSERT_TRUE(app->Start());
    // Frames are stepped by hand here because the error has to be logged between them, which Run
    // gives no chance to do.
    app::HeadlessFrontEnd frontEnd(app->engine());
    ASSERT_TRUE(frontEnd.Frame());
    // Both folders are passed in full, so the post can match the expected text only if they were
    // replaced by <data> and <content>.
    engine::LogError("Progress file {} cannot be written; the sounds are in {}", (options.dataDir / "Letterloopconfig.xml").string(),
                     testing_support::ContentRoot().string());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(frontEnd.Frame());
    {
        // The handler appends on a server thread, so the list is read under the same lock. The
        // size is asserted before the first entry is used.
        std::lock_guard lock(mutex);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_TRUE(posted[0].starts_with("LogString: Progress file <data>/Letterloopconfig.xml cannot be written; the "
                                          "sounds are in <content> StackTrace: "))
            << posted[0].substr(0, 300);
        EXPECT_EQ(posted[0].find(options.dataDir.string()), std::string::npos);
    }
    const auto response = Line("Server response: ");
    // The answer is 1,048,576 bytes long, so a line under 1000 can hold only a small part of it;
    // the byte count in the line still tells its full size.
    EXPECT_LT(response.size(), 1000u);
    EXPECT_NE(response.find("... (1048576 bytes)"), std::string::npos) << response.substr(0, 200);
}

// A content folder like the built one, with every English text ending in a stray byte.
std::filesystem::path ContentWithStrayBytes(const std::filesystem::path& folder) {
    const auto built = testing_support::ContentRoot();
    const auto content = folder / "content";
    std::filesystem::create_directories(content / "loc");
    // Everything but loc is linked rather than copied. loc has to be a real folder, so that EN.po
    // can be replaced in it while the other tables remain links to the built ones.
    for (const auto& entry : std::filesystem::directory_iterator(built))
        if (entry.path().filename() != "loc") std::filesystem::create_directory_symlink(entry.path(), content / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator(built / "loc")) {
        if (entry.path().filename() != "EN.po") {
            std::filesystem::create_symlink(entry.path(), content / "loc" / entry.path().filename());
            continue;
        }
        std::ifstream in(entry.path());
        std::ofstream damaged(content / "loc" / "EN.po", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            // An empty msgstr "" is exactly 9 characters long and is left alone. For msgstr
            // "Easy", 13 characters, the byte goes in at index 12, just before the closing quote.
            // 0xff never occurs in valid UTF-8.
            if (line.starts_with("msgstr \"") && line.size() > 9) line.insert(line.size() - 1, "\xff");
            damaged << line << '\n';
        }
    }
    return content;
}

TEST_F(ProgramRun, ATableWithStrayBytesDumpsAsJsonWithReplacementCharacters) {
    const auto content = ContentWithStrayBytes(dir.path());
    options.dumpTree = true;
    options.frames = 30;
    ASSERT_EQ(Run("letters", nlohmann::json::object(), content), 0);
    // With exceptions switched off, malformed output gives a discarded value, so the next
    // assertion can show the start of the dump.
    const auto tree = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << out.str().substr(0, 300);
    // These three bytes are U+FFFD in UTF-8.
    EXPECT_NE(out.str().find("\xef\xbf\xbd"), std::string::npos) << "some text shows the replacement character";
    EXPECT_FALSE(Line("EN.po").empty()) << "one line names the table";
}

}  // namespace
