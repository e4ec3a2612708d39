/*
 * Links are opened through the engine's link service, and the tests check which target each one
 * reaches, what is logged and how the handler program is started. A table covers the schemes that
 * are taken, those that are refused and the store links that are rewritten with a configured web
 * address. The handler tests start a real script, which writes down the arguments it received, and
 * then a program that does not exist.
 */
#include "engine/platform/Links.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// An empty store leaves the setting out altogether instead of setting it to an empty text.
engine::EngineConfig WithStore(const std::string& store) {
    engine::EngineConfig config;
    if (!store.empty()) config.settings.Set("storeWebUrl", store);
    return config;
}

TEST(Links, EachLinkIsLoggedAndComesToItsTarget) {
    struct Case {
        std::string store, link, target;
        bool refused;
    };
    // A store link keeps only its query, which is joined to the configured address: with '?' when
    // that has no query, with '&' when it has one, as in "app?hl=fi" + "&id=a.b.c". The last row
    // shows that the configured address must pass the scheme check as well.
    const std::vector<Case> cases{
        {"", "https://example.org/parents?id=ab&setLng=fi", "https://example.org/parents?id=ab&setLng=fi", false},
        {"", "http://example.org/", "http://example.org/", false},
        {"", "mailto:feedback@example.org?subject=Tobbu", "mailto:feedback@example.org?subject=Tobbu", false},
        {"https://store.example/details", "market://details?id=a.b.c", "https://store.example/details?id=a.b.c", false},
        {"https://store.example/app?hl=fi", "market://details?id=a.b.c&referrer=x", "https://store.example/app?hl=fi&id=a.b.c&referrer=x", false},
        {"", "market://details?id=a.b.c", "", false},  // only logged
        {"", "file:///etc/passwd", "", true},
        {"", "javascript:alert(1)", "", true},
        {"", "intent://scan/#Intent;end", "", true},
        {"file:///etc/passwd", "market://details?id=a", "", true},
    };
    for (const auto& c : cases) {
        // The store address is part of the configuration a world is built with, so each row needs
        // a world of its own.
        TestWorld world(WithStore(c.store));
        LogCapture log;
        world->links().Open(c.link);
        EXPECT_EQ(world->links().lastTarget(), c.target) << c.link;
        EXPECT_EQ(log.Count("Open link: " + c.link), 1u) << c.link;
        EXPECT_EQ(log.Count("Link not opened"), c.refused ? 1u : 0u) << c.link;
    }
}

TEST(Links, TheHandlerGetsTheLinkAsItsOneArgumentWithoutAShell) {
    TempDir dir;
    const auto handler = dir / "open-handler";
    const auto record = dir / "arguments";
    // The script writes to a ".part" file and renames it when done, so the record never exists
    // half written and the wait below can go by its existence alone.
    std::ofstream(handler) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << record.string() << ".part\"\nmv \""
                           << record.string() << ".part\" \"" << record.string() << "\"\n";
    ::chmod(handler.c_str(), 0755);
    TestWorld world;
    world->links().SetHandler(handler.string());
    // A shell would split this at the space, run touch after the semicolon and expand $(id). The
    // file "pwned" would then exist and the recorded link would differ.
    const std::string link = "https://example.org/a b;touch " + (dir / "pwned").string() + "&x=$(id)";
    world->links().Open(link);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);  // only a hang takes this long
    // The handler is a process of its own and may still be running when Open returns.
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    // The first recorded line is the argument count, the second the link, unchanged.
    EXPECT_EQ(text.str(), "1\n" + link + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(Links, AMissingHandlerIsOneErrorLine) {
    TestWorld world;
    world->links().SetHandler("/nonexistent/learnapp-open-handler");
    LogCapture log;
    world->links().Open("https://example.org/");
    EXPECT_EQ(log.Count("Cannot start /nonexistent/learnapp-open-handler"), 1u);
}

}  // namespace
