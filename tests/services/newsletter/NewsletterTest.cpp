// The newsletter sign-up on the launcher screen, behind its gate, posting to a real HTTP server
// on loopback: what is sent, what is refused, and what success and failure leave behind.

#include "tests/parents/launcher/LauncherWorld.h"
#include "tests/support/LoopbackServer.h"

#include "engine/net/Web.h"
#include "services/newsletter/MailchimpSubscriber.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace launcher_tests {
namespace {

using testing_support::LoopbackServer;

// The list's server: records every sign-up post and answers with `status`.
struct ListServer {
    // The route is set up before Start(), so no request can arrive without a handler. The handler
    // runs on a server thread while the test reads on its own, hence the lock around `posts`. It
    // captures `this`, so the object must stay where it was built; the mutex member already rules
    // out copying and moving it.
    explicit ListServer(int answer = 200) : status(answer) {
        server.http.Post("/subscribe/post", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            posts.push_back({request.target, request.body, request.get_header_value("Content-Type")});
            response.status = status;
            response.set_content("<html>thanks</html>", "text/html");
        });
        server.Start();
    }
    struct Post {
        std::string target, body, contentType;
    };
    // Hands out a copy made under the lock, so a test can look through it while the server thread
    // goes on recording.
    std::vector<Post> Posts() {
        std::lock_guard lock(mutex);
        return posts;
    }
    LoopbackServer server;
    int status;
    std::mutex mutex;
    std::vector<Post> posts;
};

// The account and list ids come back in what the tests expect: "a1b2" and "c3d4" appear in the
// query as u and id, and joined in the field name b_a1b2_c3d4. Change them here and those
// expectations change too.
engine::EngineConfig ListSettings(const std::string& host, const std::string& language = "EN") {
    engine::EngineConfig config;
    config.language = language;
    config.settings.Set("newsletterHost", host);
    config.settings.Set("newsletterAccount", "a1b2");
    config.settings.Set("newsletterList", "c3d4");
    return config;
}

// Looks the component up on every call and dereferences the result at once, so the current screen
// must hold one.
services::MailchimpSubscriber& Subscriber(LauncherWorld& w) {
    return *w.engine().FindObjectOfType<services::MailchimpSubscriber>(true);
}

// A failed ASSERT returns only from this helper, not from the test that called it, so the test's
// later checks still run and may fail as well.
void OpenPopup(LauncherWorld& w) {
    w.Tap("EmailInputPopupButton");
    w.PassGate("MailchimpCalculator");
    ASSERT_TRUE(w.Shown("EmailInputContainer"));
}

// Types the address and joins; waits for the answer.
void Join(LauncherWorld& w, const std::string& address) {
    w.Type("EmailInputField", address);
    w.Tap("EmailInputContainer/Panel/JoinButton");
    // The wait watches posting() and not the server's records, so it also ends when no post
    // reaches a server: a refused address, no host, or a host where nobody answers.
    testing_support::StepUntil([&] { w.world.Frame(); }, [&] { return !Subscriber(w).posting(); });
    w.world.Frame();
}

TEST(Newsletter, TheButtonOpensThePopupOnlyThroughTheGate) {
    // Declared before the world and therefore destroyed after it, so the server is there for as
    // long as the launcher can post.
    ListServer list;
    LauncherWorld w({}, ListSettings(list.server.Url("")));
    w.Tap("EmailInputPopupButton");
    EXPECT_TRUE(w.Shown("MailchimpCalculator"));
    w.BackKey();  // closes the gate; nothing else
    EXPECT_FALSE(w.Shown("MailchimpCalculator"));
    EXPECT_FALSE(w.Shown("EmailInputContainer"));
    EXPECT_FALSE(w.world->quitting());
    // A gate that was closed without an answer can be asked again, and passing it then opens the
    // popup.
    OpenPopup(w);
    EXPECT_EQ(w.TextOf("EmailInputContainer/Panel/Title"), "Join our newsletter");
}

TEST(Newsletter, PostsTheFormFieldsInOrderEncoded) {
    ListServer list;
    LauncherWorld w({}, ListSettings(list.server.Url("")));
    OpenPopup(w);
    Join(w, "a+b c@x");  // no dot, a space and a plus: only the length and the at sign are tested
    const auto posts = list.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].target, "/subscribe/post?u=a1b2&id=c3d4");
    // The plus has to travel as %2B, because a bare plus in a form body is read as a space. The
    // space becomes %20, the at sign %40, and the brackets around 27906 become %5B and %5D.
    EXPECT_EQ(posts[0].body, "EMAIL=a%2Bb%20c%40x&b_a1b2_c3d4=&group%5B27906%5D=8");
    EXPECT_TRUE(w.log.Contains("Form sent without errors"));
}

TEST(Newsletter, TheInterestGroupFollowsTheLanguage) {
    // SV and SV_FI share a group, while JA and RU fall to the same group as EN. The table checks
    // the static function alone; the post in FI below shows that the configured language reaches
    // the body.
    const std::pair<const char*, const char*> cases[] = {{"FI", "4"}, {"SV_FI", "16"}, {"SV", "16"}, {"JA", "8"}, {"EN", "8"}, {"RU", "8"}};
    for (const auto& [language, group] : cases) EXPECT_EQ(services::MailchimpSubscriber::InterestGroup(language), group) << language;
    ListServer list;
    LauncherWorld w({}, ListSettings(list.server.Url(""), "FI"));
    OpenPopup(w);
    Join(w, "x@y.fi");
    // Has to be an ASSERT: the next line indexes the first post, which would be out of range if
    // none had arrived.
    ASSERT_EQ(list.Posts().size(), 1u);
    EXPECT_NE(list.Posts()[0].body.find("group%5B27906%5D=4"), std::string::npos);
}

TEST(Newsletter, AThreeCharacterAddressIsPostedAndShorterOnesAreRefused) {
    // Both conditions count: "@b" has the at sign but only two characters, "abc" has three
    // characters but no at sign, and "a@b" just meets both. Each case builds its own server and
    // world, so the post count starts from zero.
    const std::pair<const char*, bool> cases[] = {{"a@b", true}, {"@b", false}, {"ab", false}, {"abc", false}, {"", false}};
    for (const auto& [address, posted] : cases) {
        SCOPED_TRACE(address);
        ListServer list;
        LauncherWorld w({}, ListSettings(list.server.Url("")));
        OpenPopup(w);
        Join(w, address);
        EXPECT_EQ(list.Posts().size(), posted ? 1u : 0u);
        EXPECT_EQ(w.Shown("NameErrorPopup"), !posted);
    }
}

TEST(Newsletter, SuccessHidesTheButtonForGood) {
    ListServer list;
    LauncherWorld w({}, ListSettings(list.server.Url("")));
    OpenPopup(w);
    Join(w, "parent@example.org");
    EXPECT_TRUE(w.Shown("EmailInputSuccessPopup"));
    EXPECT_FALSE(w.Shown("EmailInputContainer"));
    EXPECT_FALSE(w.Shown("EmailInputPopupButton"));
    // Read through a new Preferences object on the same file, which shows that the value was
    // written out and is not only held in memory.
    EXPECT_EQ(engine::Preferences(w.prefs().file()).GetInt("NewsletterSubscription"), 1);
    w.Tap("EmailInputSuccessPopup/Panel/GotItButton");
    EXPECT_FALSE(w.Shown("EmailInputSuccessPopup"));
    w.Restart();
    EXPECT_FALSE(w.Shown("EmailInputPopupButton"));
}

TEST(Newsletter, AFailureShowsTheConnectionNoticeAndKeepsTheAddress) {
    struct Case {
        const char* name;
        int status;
        bool serverUp;
    };
    for (const Case c : {Case{"error status", 500, true}, Case{"not found", 404, true}, Case{"no server", 200, false}}) {
        SCOPED_TRACE(c.name);
        ListServer list(c.status);
        // With no server the launcher gets an address other than the list's, so the 200 in that
        // case is never sent.
        const std::string host = c.serverUp ? list.server.Url("") : "http://127.0.0.1:1";
        LauncherWorld w({}, ListSettings(host));
        OpenPopup(w);
        Join(w, "parent@example.org");
        EXPECT_TRUE(w.Shown("ConnectionErrorPopup"));
        EXPECT_FALSE(w.Shown("NameErrorPopup"));
        EXPECT_TRUE(w.Shown("EmailInputContainer"));
        EXPECT_EQ(w.Find("EmailInputField")->GetComponent<engine::InputField>()->text(), "parent@example.org");
        EXPECT_TRUE(w.log.Contains("Error sending the form: "));
        EXPECT_EQ(w.prefs().GetInt("NewsletterSubscription"), 0);
        // Nothing is tried again by itself.
        w.world.Seconds(2);
        // At most one, not exactly one: the two error answers leave one recorded post, the case
        // without a server leaves none.
        EXPECT_LE(list.Posts().size(), 1u);
    }
}

TEST(Newsletter, WithoutAHostNothingLeavesTheMachine) {
    LauncherWorld w;
    OpenPopup(w);
    Join(w, "parent@example.org");
    EXPECT_TRUE(w.Shown("ConnectionErrorPopup"));
    // Counted on the sending side, so a request to any address would show, not only one to a list
    // server.
    EXPECT_EQ(w.engine().web().sent(), 0u);
}

TEST(Newsletter, ThePopupOpensAtStartUpUntilItIsClosedOnceButTheButtonStays) {
    // The key is deleted before the launcher starts; without a stored value the popup counts as
    // not yet closed and opens by itself.
    LauncherWorld w([](LauncherWorld& world) { world.prefs().DeleteKey("ShowNewsletterSubscriptionAtStartup"); },
                    ListSettings("http://127.0.0.1:9"));
    EXPECT_TRUE(w.Shown("EmailInputContainer"));
    EXPECT_EQ(w.TextOf("EmailInputContainer/Panel/Title"), "Join our newsletter");
    w.Tap("EmailInputContainer/Panel/CloseButton");
    EXPECT_FALSE(w.Shown("EmailInputContainer"));
    // The fallback is 1, so reading 0 proves that closing the popup stored the value; a missing
    // key would read as 1.
    EXPECT_EQ(engine::Preferences(w.prefs().file()).GetInt("ShowNewsletterSubscriptionAtStartup", 1), 0);
    EXPECT_TRUE(w.Shown("EmailInputPopupButton"));
    w.Restart();
    EXPECT_FALSE(w.Shown("EmailInputContainer"));
    OpenPopup(w);  // the button still opens it, behind its gate
}

TEST(Newsletter, ThePopupOpensByItselfOnlyWhenThereIsAListToJoin) {
    // Nothing is posted in this test, so the first host only has to be set; no server needs to
    // answer there.
    const struct {
        const char* host;
        bool opens;
    } cases[] = {{"http://127.0.0.1:9", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        LauncherWorld w([](LauncherWorld& world) { world.prefs().DeleteKey("ShowNewsletterSubscriptionAtStartup"); },
                        ListSettings(c.host));
        EXPECT_EQ(w.Shown("EmailInputContainer"), c.opens);
        EXPECT_EQ(w.log.Contains("Newsletter: no newsletterHost is set; the sign-up does not open by itself"), !c.opens);
        // The offer is not used up by a start that did not make it.
        EXPECT_EQ(w.prefs().GetInt("ShowNewsletterSubscriptionAtStartup", 1), 1);
        EXPECT_TRUE(w.Shown("EmailInputPopupButton"));
    }
}

}  // namespace
}  // namespace launcher_tests
