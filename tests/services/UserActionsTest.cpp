/*
 * Pairs user actions with the events they log, an app event and a Firebase event, and checks how
 * the Facebook side starts. LogUserAction takes an action and a game ID, and the clients' lines
 * are in the log after a frame. Firebase drops events until it is ready, so the first test
 * completes its start before it logs an action. The first initialisation of the app-events client
 * likewise needs a frame to finish, and activation follows from it.
 */
#include "services/UserActions.h"

#include "engine/scene/Engine.h"
#include "services/FacebookHandler.h"
#include "services/FirebaseHandler.h"
#include "services/clients/AppEventsClient.h"
#include "tests/services/ServicesWorld.h"

#include <gtest/gtest.h>

using services::UserAction;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// Every counted action: the app event with its parameters, and the Firebase event with its.
TEST(UserActions, EachActionLogsItsAppEventAndItsFirebaseEvent) {
    TestWorld world;
    world->CreateObject("driver").AddComponent<services::FirebaseHandler>().StartInitialization({});
    world.clients().firebase().JoinChecks();
    // Lets the app_open event of the start reach the log now, or it would be counted with the
    // first action's.
    world.Frames(2);
    struct Case {
        UserAction action;
        std::string appEvent;        // the "App event:" line's start, empty for none
        std::string firebaseEvent;   // the "Analytics event:" line's start
    };
    // Names and IDs are not written alike on the two sides: "Game launched" with a.b.c becomes
    // Game_launched with a_b_c for Firebase, while AdvertisedGame keeps its dots. Two actions have
    // no app event.
    const std::vector<Case> cases{
        {UserAction::GroupChanged, R"({"name":"Group changed","parameters":{})", R"({"name":"Group_changed","parameters":{})"},
        {UserAction::GroupAdded, R"({"name":"Group added","parameters":{})", R"({"name":"Group_added","parameters":{})"},
        {UserAction::GroupDeleted, R"({"name":"Group deleted","parameters":{})", R"({"name":"Group_deleted","parameters":{})"},
        {UserAction::NewsletterSubscription, "", R"({"name":"Newsletter_subscription","parameters":{})"},
        {UserAction::AppRaterClosed, R"({"name":"AppRaterClosed","parameters":{})", R"({"name":"AppRater_Closed","parameters":{})"},
        {UserAction::AppRaterYesPressed, R"({"name":"AppRaterYesPressed","parameters":{})",
         R"({"name":"AppRater_Yes_Pressed","parameters":{})"},
        {UserAction::AppRaterEmailSent, R"({"name":"AppRaterEmailSent","parameters":{})",
         R"({"name":"AppRater_Email_Sent","parameters":{})"},
        {UserAction::GameLaunched, R"({"name":"Game launched","parameters":{"GameID":"a.b.c"})",
         R"({"name":"Game_launched","parameters":{"GameID":"a_b_c"})"},
        {UserAction::GameInstalled, R"({"name":"Game installed","parameters":{"GameID":"a.b.c"})",
         R"({"name":"Game_installed","parameters":{"GameID":"a_b_c"})"},
        {UserAction::DynamicAdPress, "", R"({"name":"DynamicAdPress","parameters":{"AdvertisedGame":"a.b.c"})"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The game ID is passed with each action, so empty parameters show that the action leaves
        // it out.
        services::LogUserAction(c.action, "a.b.c");
        world.Frame();
        EXPECT_EQ(log.Count("App event: "), c.appEvent.empty() ? 0u : 1u) << c.firebaseEvent;
        if (!c.appEvent.empty()) {
            EXPECT_TRUE(log.Contains("App event: " + c.appEvent)) << c.appEvent;
            const auto name = services::EventsOf(c.action).appEvent;
            EXPECT_TRUE(log.Contains(fmt::format("Quarn Facebook SDK: Log event {} to FB with value 1", name))) << name;
        }
        EXPECT_EQ(log.Count("Analytics event: "), 1u) << c.firebaseEvent;
        EXPECT_TRUE(log.Contains("Analytics event: " + c.firebaseEvent)) << c.firebaseEvent;
    }
}

TEST(FacebookHandler, TheFirstInitialisationActivatesOnceItCompletesLaterOnesAtOnce) {
    TestWorld world;
    LogCapture log;
    services::FacebookHandler::InitFBSDK();
    // Still false: the call starts the initialisation and the next frame completes it.
    EXPECT_FALSE(world.clients().appEvents().IsInitialized());
    world.Frame();
    EXPECT_TRUE(world.clients().appEvents().IsInitialized());
    EXPECT_EQ(log.Count("Quarn Facebook SDK: Initialization succeeded, sending activation event."), 1u);
    EXPECT_EQ(log.Count(R"(App event: {"name":"fb_mobile_activate_app")"), 1u);
    services::FacebookHandler::InitFBSDK();
    engine::Log::Flush();  // the same event in the same millisecond is one line folded twice
    // Two activations give either two lines (2 + 0) or one line and its fold (1 + 1), so the sum
    // is 2 both ways. No frame is stepped after the second call, which shows that it sends at
    // once.
    EXPECT_EQ(log.Count(R"(App event: {"name":"fb_mobile_activate_app")") + log.Count("... repeated 1 time"), 2u);
    EXPECT_EQ(log.Count("Initialization succeeded"), 1u);
}

TEST(FacebookHandler, AFailedInitialisationSaysSoAndSendsNothing) {
    TestWorld world;
    // Has to come before the start, which would otherwise succeed.
    world.clients().appEvents().SetInitFails(true);
    LogCapture log;
    services::FacebookHandler::InitFBSDK();
    world.Frame();
    EXPECT_EQ(log.Count("Quarn Facebook SDK: Initialization failed."), 1u);
    EXPECT_FALSE(log.Contains("App event:"));
}

}  // namespace
