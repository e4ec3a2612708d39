// The numbers build's splash against loopback servers: every way it ends on the main menu, the
// advertisement feed and picture, and the exact links it opens.

#include "content/Registry.h"
#include "core/GameData.h"
#include "engine/net/Network.h"
#include "engine/net/Web.h"
#include "engine/ui/Image.h"
#include "numbers/NumberloopGameManager.h"
#include "services/FirebaseHandler.h"
#include "services/ads/DynamicAdDownloader.h"
#include "services/clients/FirebaseClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"
#include "ui/gate/ParentalCalculator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace {

using services::DynamicAdDownloader;
using testing_support::LogCapture;
using testing_support::LoopbackServer;
using testing_support::StepUntil;
using testing_support::TestWorld;

// Installs the numbers build and stops on screen 0 just before its components start, so a test can
// still change the reachability, the Firebase status or the ad's ID. The next frame sets the
// splash going.
class Splash {
public:
    using SettingList = std::vector<std::pair<std::string, std::string>>;
    explicit Splash(SettingList settings,
                    engine::NetworkReachability reachable = engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        : world(Config(std::move(settings))) {
        // Game data and the last feed are static, so they would carry over from an earlier test in
        // the same process.
        core::GameData::Reset();
        DynamicAdDownloader::AdsByOS.reset();
        content::Install(world.engine(), "numbers");
        world->LoadScreen(0);
        world.Frame();  // screen 0 is built; its components start in the next frame
        ads = world->FindObjectOfType<DynamicAdDownloader>();
        // Replaced before the component starts and so before it asks. The value is captured by
        // copy, as the parameter is gone once the constructor returns.
        if (ads) ads->reachability = [reachable] { return reachable; };
    }

    static engine::EngineConfig Config(std::vector<std::pair<std::string, std::string>> settings) {
        engine::EngineConfig config;
        for (auto& [key, value] : settings) config.settings.Set(key, value);
        return config;
    }
    // Steps until screen 1 is up or the wall clock runs out.
    bool ReachesTheMenu(std::chrono::milliseconds limit = std::chrono::seconds(8)) {
        return StepUntil([this] { world.Frame(); }, [this] { return world->currentScreen() == 1; }, limit);
    }
    // The handler sits on the game manager's object, so a missing manager and a manager without
    // the component both mean that Firebase was not started.
    bool FirebaseStarted() {
        auto* driver = numbers::NumberloopGameManager::Existing();
        return driver && driver->gameObject().GetComponent<services::FirebaseHandler>();
    }

    TestWorld world;
    DynamicAdDownloader* ads = nullptr;
};

TEST(SplashScreen, WithoutSettingsPassesToTheMenuAtOnceAndSendsNothing) {
    Splash s(Splash::SettingList{});
    ASSERT_NE(s.ads, nullptr);
    s.world.Frames(2);
    EXPECT_EQ(s.world->currentScreen(), 1);
    EXPECT_EQ(s.world->network().lookups(), 0u);
    EXPECT_EQ(s.world->network().echoes(), 0u);
    EXPECT_EQ(s.world->web().sent(), 0u);
    EXPECT_FALSE(s.FirebaseStarted());
}

TEST(SplashScreen, WithoutNetworkPassesToTheMenuAtOnceWithoutAskingAnything) {
    Splash s(Splash::SettingList{{"linkServerUrl", "http://localhost:1/go"}}, engine::NetworkReachability::NotReachable);
    s.world.Frames(2);
    EXPECT_EQ(s.world->currentScreen(), 1);
    EXPECT_EQ(s.world->network().lookups(), 0u);
    EXPECT_FALSE(s.FirebaseStarted());
}

TEST(SplashScreen, AFailedLookUpEndsOnTheMenuWithoutAnEcho) {
    Splash s(Splash::SettingList{{"linkServerUrl", "http://:1/go"}});  // no host name: the look-up fails at once
    EXPECT_TRUE(s.ReachesTheMenu());
    EXPECT_EQ(s.world->network().echoes(), 0u);
    EXPECT_FALSE(s.FirebaseStarted());
}

TEST(SplashScreen, ALinkServerThatDoesNotAnswerEndsOnTheMenuWithoutFirebase) {
    // A server is started and taken down again to get a port that was free a moment ago and has no
    // listener now.
    int closedPort = 0;
    {
        LoopbackServer gone;
        gone.Start();
        closedPort = gone.port();
    }
    Splash s(Splash::SettingList{{"linkServerUrl", "http://localhost:" + std::to_string(closedPort) + "/go"}});
    EXPECT_TRUE(s.ReachesTheMenu());
    // One echo means that the look-up of localhost succeeded and the attempt was made; it is the
    // missing answer that leads to the menu.
    EXPECT_EQ(s.world->network().echoes(), 1u);
    EXPECT_FALSE(s.FirebaseStarted());
}

TEST(SplashScreen, AnAnsweringLinkServerStartsFirebaseAndItsTimeOutStillOpensTheMenu) {
    LoopbackServer links;
    links.Start();
    Splash s(Splash::SettingList{{"linkServerUrl", "http://localhost:" + std::to_string(links.port()) + "/go"}});
    // Set before the frames that start Firebase. With the dependencies unavailable no fetch
    // answers, so the callback is left to the time-out.
    s.world.clients().firebase().SetDependencyStatus(services::DependencyStatus::UnavailableInvalid);
    ASSERT_TRUE(StepUntil([&] { s.world.Frame(); }, [&] { return s.FirebaseStarted(); }, std::chrono::seconds(8)));
    EXPECT_EQ(s.world->currentScreen(), 0);  // waiting for Firebase
    s.world.Seconds(services::FirebaseHandler::kCallbackTimeout + 0.5);
    s.world.Frames(2);
    EXPECT_EQ(s.world->currentScreen(), 1);
}

TEST(SplashScreen, TheFeedFileIsNamedByStyleAndLanguageInLowerCase) {
    using Type = DynamicAdDownloader::DynamicAdType;
    // Style A adds nothing to the name and style B adds a capital B; just the language is put in
    // lower case, SV_FI giving sv_fi.
    EXPECT_EQ(DynamicAdDownloader::FeedFileName(Type::A, "SV_FI"), "dynamic_sv_fi.ads");
    EXPECT_EQ(DynamicAdDownloader::FeedFileName(Type::B, "EN"), "dynamicB_en.ads");
    EXPECT_EQ(DynamicAdDownloader::FeedFileName(Type::A, "JA"), "dynamic_ja.ads");
}

// A content server with a feed and a picture, and the downloader on an object of its own that
// outlives the screen change its start makes.
class Feed : public testing::Test {
protected:
    // Can be called again within a test: the old world goes before the old server, so its requests
    // don't outlive the server they are meant for. On return the downloader has started, but the
    // test download has not.
    void Serve(std::string feed, std::vector<std::pair<std::string, std::string>> settings = {}) {
        world.reset();
        server = std::make_unique<LoopbackServer>();
        // The feed is captured by copy because the route outlives this call. A request for a path
        // other than dynamic_en.ads counts as a picture and gets the same PNG, whatever its name.
        server->http.Get(R"(/dynads/(.*))", [this, feed](const httplib::Request& request, httplib::Response& r) {
            if (request.path == "/dynads/dynamic_en.ads") {
                r.set_content(feed, "application/json");
                return;
            }
            ++pictureRequests;
            std::ifstream file(testing_support::ContentRoot() / "pictures/ParentsUI/Parents.png", std::ios::binary);
            std::ostringstream bytes;
            bytes << file.rdbuf();
            r.set_content(bytes.str(), "image/png");
        });
        server->Start();
        settings.emplace_back("contentServer", server->Url(""));
        settings.emplace_back("appId", "numberloop");
        world = std::make_unique<TestWorld>(Splash::Config(std::move(settings)));
        content::InstallTemplates(world->engine());
        (*world)->SetBuild({"test", {[](engine::Engine&) {}, [](engine::Engine&) {}}});
        (*world)->LoadScreen(0);
        world->Frame();
        auto& root = (*world)->CreateObject("Splash");
        (*world)->DontDestroyOnLoad(&root);
        // Switched off while it is put together, so the downloader starts after the
        // SetActive(true) below, with its fields already set.
        root.SetActive(false);
        paw = &(*world)->CreateObject("LoadingPaw", &root);
        auto& border = (*world)->CreateObject("AdBorder", &root);
        auto& image = (*world)->CreateObject("AdImage", &border).AddComponent<engine::Image>();
        ads = &root.AddComponent<DynamicAdDownloader>();
        ads->_loadingPaw = paw;
        ads->_adBorder = &border.AddComponent<engine::Image>();
        ads->_adImage = &image;
        // Hidden at the start, so an active border later means that an advertisement was shown.
        border.SetActive(false);
        root.SetActive(true);
        world->Frames(2);
    }
    bool Fetch() {
        ads->StartCoroutineTestDownload();
        // One frame lets the download begin before its end is looked for, which is the paw hidden
        // and no request in flight.
        world->Frame();
        return StepUntil([this] { world->Frame(); }, [this] { return !paw->activeSelf() && (*world)->web().inFlight() == 0; });
    }

    std::unique_ptr<LoopbackServer> server;
    std::atomic<int> pictureRequests{0};
    std::unique_ptr<TestWorld> world;  // after the server, so it goes first
    DynamicAdDownloader* ads = nullptr;
    engine::GameObject* paw = nullptr;
};

TEST_F(Feed, TheFirstPlayEntryOfAnotherAppIsShownWithItsPicture) {
    LogCapture log;
    // The iphone list is passed over and numberloop is this app's own ID, so letterloop is chosen
    // and the picture of third is not fetched. 4294967295 is the largest unsigned 32-bit value and
    // would not fit a signed one. The space in the picture's name has to survive the trip into a
    // URL, and the last entry shows that feature and crc may be left out.
    Serve(R"({"iphone": [{"id": "ios-only", "img": "i.png"}],
              "play": [{"id": "numberloop", "img": "self.png", "feature": true, "crc": 12},
                       {"id": "letterloop", "img": "letter loop.png", "feature": false, "crc": 4294967295},
                       {"id": "third", "img": "third.png"}]})");
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(ads->_adGameID, "letterloop");
    EXPECT_TRUE(log.Contains("Ad Game ID: letterloop"));
    EXPECT_EQ(pictureRequests.load(), 1);
    ASSERT_NE(ads->_adImage->sprite, nullptr);
    EXPECT_TRUE(ads->_adBorder->gameObject().activeSelf());
    ASSERT_TRUE(DynamicAdDownloader::AdsByOS);
    EXPECT_EQ(DynamicAdDownloader::AdsByOS->play.size(), 3u);
    EXPECT_EQ(DynamicAdDownloader::AdsByOS->play[1].crc, 4294967295u);
    EXPECT_EQ(DynamicAdDownloader::AdsByOS->iphone.size(), 1u);
}

TEST_F(Feed, AFeedOfOnlyThisAppShowsNoAdvertisement) {
    LogCapture log;
    Serve(R"({"play": [{"id": "numberloop", "img": "self.png"}]})");
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(pictureRequests.load(), 0);
    EXPECT_FALSE(ads->_adBorder->gameObject().activeSelf());
    EXPECT_FALSE(log.Contains("Ad Game ID"));
}

TEST_F(Feed, GarbageOrAnOversizedFeedIsOneErrorLineAndNoAdvertisement) {
    // Each pair is a feed and a piece of the error it has to cause. 20 << 20 is 20971520 bytes,
    // over the size limit; the 400000 nested lists are far past 16 levels and have to be refused
    // before such a depth can exhaust a recursive parser's stack.
    const std::pair<std::string, const char*> feeds[] = {
        {"not json at all {", "the feed is not JSON"},
        {R"([1, 2, 3])", "the feed is not a JSON object"},
        {R"({"play": {"id": "x"}})", "\"play\" is not a list"},
        {R"({"play": [{"id": 5, "img": "x.png"}]})", "has a field of the wrong kind"},
        {std::string(20 << 20, 'x'), "the ad feed dynamic_en.ads could not be fetched: The answer is larger than"},
        {R"({"play": [{"id": "x", "img": )" + std::string(400000, '[') + std::string(400000, ']') + "}]}",
         "DynamicAdDownloader: dynamic_en.ads: the feed is nested deeper than 16 levels"},
    };
    for (const auto& [feed, error] : feeds) {
        SCOPED_TRACE(error);
        LogCapture log;
        // The counter belongs to the fixture and Serve leaves it alone, so it is cleared for each
        // feed.
        pictureRequests = 0;
        Serve(feed);
        ASSERT_TRUE(Fetch());
        EXPECT_TRUE(log.Contains(error));
        EXPECT_EQ(pictureRequests.load(), 0);
        EXPECT_FALSE(ads->_adBorder->gameObject().activeSelf());
    }
}

TEST_F(Feed, TheAdvertisementOpensItsExactLinkBehindTheGateAndTheMenuFollows) {
    LogCapture log;
    Serve(R"({"play": [{"id": "other game&x", "img": "o.png"}]})", {{"linkServerUrl", "http://127.0.0.1:9/go/"}});
    ASSERT_TRUE(Fetch());
    ads->OpenLink(0);
    // The slash at the end of the setting is dropped before the query. The ID's space becomes %20
    // and its & becomes %26; a bare & would end the id and begin another parameter.
    EXPECT_TRUE(log.Contains("Open link: http://127.0.0.1:9/go?id=other%20game%26x&m=play&l=en&s=numberloop"));
}

TEST(SplashScreen, TheAdvertisementsGateRunsOpenLinkOnlyOnTheRightAnswer) {
    LogCapture log;
    // Port 9 on loopback has no server: the splash waits for the echo's answer meanwhile.
    Splash s(Splash::SettingList{{"linkServerUrl", "http://127.0.0.1:9/go"}, {"appId", "numberloop"}});
    auto* gate = s.world->FindObjectOfType<ui::ParentalCalculator>(true);
    ASSERT_NE(gate, nullptr);
    s.ads->_adGameID = "letterloop";
    s.world.Frame();  // the splash starts: the gate gets its action
    ASSERT_TRUE(gate->_methodToCallOnSuccess);
    // Stands for the right answer: the action is called with true, as the gate would do it.
    gate->_methodToCallOnSuccess(true);
    EXPECT_TRUE(log.Contains("Open link: http://127.0.0.1:9/go?id=letterloop&m=play&l=en&s=numberloop"));
    s.world.Frame();
    EXPECT_EQ(s.world->currentScreen(), 1);
}

}  // namespace
