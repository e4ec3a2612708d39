#include "engine/io/Settings.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// The temporary stream is flushed and closed at the end of the statement, so a Load that follows
// sees the whole text.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(Settings, AreEmptyUnlessAFileNamesThem) {
    const engine::Settings settings;
    EXPECT_EQ(settings.Get("analyticsUrl"), "");
    EXPECT_FALSE(settings.Has("analyticsUrl"));
}

TEST(Settings, ReadAJsonObjectOrKeyValueLines) {
    TempDir dir;
    Write(dir / "s.json", R"({"analyticsUrl": "http://127.0.0.1:9/a", "timeout": 5, "enabled": true})");
    Write(dir / "s.txt", "# outside addresses\n\nanalyticsUrl = http://127.0.0.1:9/a\ntimeout=5\r\nempty=\n");
    for (const char* name : {"s.json", "s.txt"}) {
        const auto settings = engine::Settings::Load(dir / name);
        EXPECT_EQ(settings.Get("analyticsUrl"), "http://127.0.0.1:9/a") << name;
        // The JSON number and the text line, which ends in "\r\n", must both give exactly "5".
        EXPECT_EQ(settings.Get("timeout"), "5") << name;
    }
    EXPECT_EQ(engine::Settings::Load(dir / "s.json").Get("enabled"), "true");
    // A byte order mark before either form is no part of the first key.
    Write(dir / "bom.json", "\xEF\xBB\xBF{\"analyticsUrl\": \"http://127.0.0.1:9/a\"}");
    // The literal is split because a hex escape takes every hex digit that follows: joined up, the
    // "a" of the key would become part of "\xBF".
    Write(dir / "bom.txt", "\xEF\xBB\xBF" "analyticsUrl=http://127.0.0.1:9/a\n");
    for (const char* name : {"bom.json", "bom.txt"})
        EXPECT_EQ(engine::Settings::Load(dir / name).Get("analyticsUrl"), "http://127.0.0.1:9/a") << name;
    EXPECT_TRUE(engine::Settings::Load(dir / "s.txt").Has("empty"));
}

TEST(Settings, AMissingOrDamagedFileLogsOneLineAndGivesNone) {
    TempDir dir;
    Write(dir / "broken.json", R"({"analyticsUrl": )");
    Write(dir / "nested.json", R"({"server": {"url": "x"}})");
    Write(dir / "broken.txt", "analyticsUrl http://x\n");
    std::filesystem::create_directory(dir / "folder.json");
    for (const char* name : {"missing.json", "broken.json", "nested.json", "broken.txt", "folder.json"}) {
        // A fresh capture for each file, so the count of one line belongs to this load alone.
        LogCapture log;
        const auto settings = engine::Settings::Load(dir / name);
        EXPECT_TRUE(settings.values().empty()) << name;
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines()[0].find(name), std::string::npos) << log.lines()[0];
    }
}

// Every text of the app is UTF-8: a line with stray bytes (a file saved in another encoding,
// or a byte of junk in an id) is left out with a line naming it, and the rest is read.
TEST(Settings, ALineThatIsNotUtf8IsLeftOutAndTheRestRead) {
    TempDir dir;
    Write(dir / "s.txt", "analyticsUrl=http://127.0.0.1:9/a\nlauncherApps=letter\xffloop=letters\nappId=numberloop\n");
    LogCapture log;
    const auto settings = engine::Settings::Load(dir / "s.txt");
    EXPECT_FALSE(settings.Has("launcherApps"));
    EXPECT_EQ(settings.Get("analyticsUrl"), "http://127.0.0.1:9/a");
    EXPECT_EQ(settings.Get("appId"), "numberloop");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("line 2 is not UTF-8"), std::string::npos) << log.lines()[0];
    // JSON itself has no room for stray bytes: such a file is damaged as a whole.
    Write(dir / "s.json", "{\"launcherApps\": \"letter\xffloop=letters\"}");
    EXPECT_TRUE(engine::Settings::Load(dir / "s.json").values().empty());
}

}  // namespace
