// The play statistics: the anonymised id, the date value, the form and address, and the posts
// themselves against a real HTTP server on loopback.

#include "numbers/Statistics.h"
#include "tests/numbers/NumbersWorld.h"
#include "tests/numbers/StatisticsService.h"

#include "engine/net/Web.h"
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

namespace numbers_tests {
namespace {

using namespace std::chrono_literals;

// The fraction of a second is cut off, not rounded: 10.750 s counts as 10, and 10 * 1001 = 10010,
// where rounding would give 11011. The last case, one millisecond before midnight, keeps the same
// rule at the top of the range, 86399 and not 86400.
TEST(Statistics, TheDateValueIsTheWholeSecondsSinceMidnightTimes1001) {
    EXPECT_EQ(numbers::DateValue(10s + 750ms), 10010);
    EXPECT_EQ(numbers::DateValue(12h + 500ms), 1001LL * 12 * 3600);
    EXPECT_EQ(numbers::DateValue(0ms), 0);
    EXPECT_EQ(numbers::DateValue(23h + 59min + 59s + 999ms), 1001LL * 86399);
}

// The ids are fixed literals, so a change to the salt, to the bytes taken from the name or to the
// letter case fails here. The second device has letters outside ASCII, which holds the text
// encoding in place too.
TEST(Statistics, TheDeviceIdIsTheSaltedSha1InLowerCaseHex) {
    struct Case {
        const char* device;
        const char* id;
    };
    for (const auto& c : {Case{"desktop", "8e04f5ce02f2e84575231859e63da621300044d5"},
                          Case{"äiti-Ω-7", "4b8cb80368318a2e9ac559b4c181de499c38c1ee"},
                          Case{"", "779b612cd4682dda87465eb471bc83a19bc4a15e"}}) {
        EXPECT_EQ(numbers::GetDeviceIDSHA1(c.device), c.id) << c.device;
    }
}

// "totalTIME" is given an action, a label and a level on purpose: the form must drop them.
// FormFields keeps its order, so these comparisons also fix the sequence, with the date before the
// measure and the level last.
TEST(Statistics, LaunchAndPlayTimeGoWithThreeFieldsAnyOtherWithSix) {
    using Fields = engine::FormFields;
    EXPECT_EQ(numbers::StatisticsForm("GameLaunched", "", "", 1, 0, 5005),
              (Fields{{"task", "GameLaunched"}, {"date", "5005"}, {"measure", "1"}}));
    EXPECT_EQ(numbers::StatisticsForm("totalTIME", "x", "y", 42, 3, 7),
              (Fields{{"task", "totalTIME"}, {"date", "7"}, {"measure", "42"}}));
    EXPECT_EQ(numbers::StatisticsForm("CompareTask", "Finished", "failure", 0, 2, 1001),
              (Fields{{"task", "CompareTask"}, {"action", "Finished"}, {"label", "failure"}, {"date", "1001"},
                      {"measure", "0"}, {"level", "2"}}));
}

TEST(Statistics, TheAddressCarriesTheIdTheLanguageInLowerCaseAndTheGame) {
    EXPECT_EQ(numbers::StatisticsAddress("https://stats.example/", "abc", "FI"),
              "https://stats.example/?id=abc&setLng=fi&game_id=math");
}

// What the server saw of one post: the address's query and the form's fields in order.
TEST(Statistics, TheDriverAnnouncesTheLaunchOnce) {
    // The service comes before the world because its address goes into the world's settings, and
    // because locals are destroyed in reverse order: the server is still there while the world
    // shuts down.
    StatisticsService service;
    NumbersWorld world(WithService(service, "FI"));
    ASSERT_TRUE(testing_support::StepUntil([&] { world.world.Frame(); }, [&] { return !service.posts().empty(); }));
    // A second announcement would need time to arrive, so a few more frames run before the posts
    // are counted.
    world.world.Frames(5);
    const auto posts = service.posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].query, "id=" + numbers::GetDeviceIDSHA1("desktop") + "&setLng=fi&game_id=math");
    ASSERT_EQ(posts[0].fields.size(), 3u);
    EXPECT_EQ(posts[0].fields[0], (std::pair<std::string, std::string>{"task", "GameLaunched"}));
    EXPECT_EQ(posts[0].fields[1].first, "date");
    // The time of day is not known here, but a date value is whole seconds times 1001 and so must
    // divide by 1001.
    EXPECT_EQ(std::stoll(posts[0].fields[1].second) % 1001, 0);
    EXPECT_EQ(posts[0].fields[2], (std::pair<std::string, std::string>{"measure", "1"}));
    EXPECT_TRUE(core::IsEventId(posts[0].eventId)) << posts[0].eventId;
    EXPECT_EQ(world.driver().GetProgressTrackerLink(), service.url() + "?" + posts[0].query);
}

// The server's error keeps the event: it is posted again, with the same event id, before the
// next one goes.
TEST(Statistics, AFailedPostLogsItsErrorIsSentAgainAndTheNextOneGoes) {
    // The service stores a post before it picks the status, so the refused attempt is in the list
    // as well. Three posts are expected: the launch answered with 500, the launch again, then
    // CompareTask.
    StatisticsService service(1);
    NumbersWorld world(WithService(service));
    ASSERT_TRUE(testing_support::StepUntil([&] { world.world.Frame(); },
                                           [&] { return world.log.Contains("statistics post GameLaunched failed"); }));
    EXPECT_TRUE(world.log.Contains("500"));
    world.driver().PostData("CompareTask", "Finished", "success", 0, 0);
    ASSERT_TRUE(testing_support::StepUntil([&] { world.world.Frame(); }, [&] { return service.posts().size() == 3; }));
    world.world.Frames(5);
    // Just the one failure is logged; the repeat and the post after it add no line.
    EXPECT_EQ(world.log.Count("statistics post"), 1u);
    const auto posts = service.posts();
    ASSERT_EQ(posts.size(), 3u);
    // Equal fields include the date, so the repeat carries the time of the event and not the time
    // of the second attempt.
    EXPECT_EQ(posts[1].fields, posts[0].fields);
    EXPECT_EQ(posts[1].eventId, posts[0].eventId);
    // A CompareTask form has six fields, task, action, label, date, measure and level, which puts
    // the label at index 2.
    EXPECT_EQ(posts[2].fields.at(0).second, "CompareTask");
    EXPECT_EQ(posts[2].fields.at(2).second, "success");
    EXPECT_NE(posts[2].eventId, posts[0].eventId);
}

// Neither the launch nor an explicit PostData may reach the web layer here, so the count of sent
// requests stays at 0.
TEST(Statistics, NothingIsSentWithoutAnAddress) {
    NumbersWorld world;
    world.driver().PostData("CompareTask", "Finished", "success", 0, 0);
    world.world.Frames(3);
    EXPECT_EQ(world->web().sent(), 0u);
    EXPECT_EQ(world.driver().GetProgressTrackerLink(), "");
}

}  // namespace
}  // namespace numbers_tests
