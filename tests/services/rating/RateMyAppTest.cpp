// The rate prompt on the launcher screen: when it decides to open (days since the stored install
// date, launches counted), what its answers and the back key record.

#include "tests/parents/launcher/LauncherWorld.h"

#include "services/rating/CalendarDate.h"
#include "services/rating/RateMyApp.h"
#include "ui/AddressNotice.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>
#include <string>

namespace launcher_tests {
namespace {

using services::CalendarDate;

// The text must be a valid MM/dd/yyyy date, since the parsed result is dereferenced without a
// check.
CalendarDate Day(const char* text) { return *CalendarDate::Parse(text); }

services::RateMyApp& Rater(LauncherWorld& w) { return *w.engine().FindObjectOfType<services::RateMyApp>(); }

// The launcher start-up arms the check on that day; the next frame decides.
void ArmOn(LauncherWorld& w, const char* today) {
    // Replaces the rater's clock with a fixed day. The date is copied into the lambda, and a test
    // may call ArmOn again with a later day to move time on.
    Rater(w).today = [day = Day(today)] { return day; };
    // The arming flag is static state in GameData, not part of the world. It is set after the
    // clock, so the frame that follows decides with the new day.
    core::GameData::ToggleAppRaterCheck(true);
    w.world.Frame();
}

TEST(RateMyApp, DecidesByDaysAndLaunches) {
    struct Case {
        const char* name;
        std::optional<const char*> installDate;  // none: a fresh install
        int openTimes;
        int rated;
        const char* today;
        bool opens;
        const char* line;
    };
    // Both limits are strict. Installed on 01/10, the third day after is 01/13, which still
    // refuses, and 01/14 opens. For launches, a stored 5 becomes 6 with this start and passes,
    // while a stored 4 becomes 5 and does not. From 12/30/2023 the third day is 01/02/2024, so
    // 01/03 is late enough.
    const Case cases[] = {
        // The launcher's start-up made the first check (on LauncherWorld::kToday, 01/10/2024).
        // openTimes is what was stored before this start; the start counts itself.
        {"a fresh install only records the date", std::nullopt, 50, 0, "01/10/2024", false,
         "Setting install date as current date and returning from AppRater..."},
        {"three days later is not later than the third day", "01/10/2024", 50, 0, "01/13/2024", false,
         "Not enough days have passed for AppRater to activate!"},
        {"the fourth day is", "01/10/2024", 5, 0, "01/14/2024", true, "Game has been launched enough times, show AppRater!"},
        {"five launches are not more than five", "01/10/2024", 4, 0, "01/20/2024", false,
         "Enough days have passed, but not enough launches for AppRater! Current launches: 5"},
        {"across a year's end", "12/30/2023", 9, 0, "01/03/2024", true,
         "Date is now 01/03/2024, so at least 3 have passed from 12/30/2023"},
        {"rated once is rated for good", "01/10/2024", 50, 1, "06/01/2024", false, "User has already rated app in the past"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LauncherWorld w([&](LauncherWorld& world) {
            // With no date in the case the key stays unset, which is what makes it a fresh
            // install.
            if (c.installDate) world.prefs().SetString("InstallDate", *c.installDate);
            world.prefs().SetInt("openTimes", c.openTimes);
            world.prefs().SetInt("AppRated", c.rated);
        });
        ArmOn(w, c.today);
        EXPECT_EQ(w.Shown("AppRater"), c.opens);
        // The prompt, the darkener and the popup flag have to change together, whichever way the
        // decision goes.
        EXPECT_EQ(w.Shown("RateDarkener"), c.opens);
        EXPECT_EQ(core::GameData::GetIsPopup(), c.opens);
        // The log covers the whole life of the world, so the line may come from the start-up's
        // check. That is so for the fresh install: the start-up records the date, and the check
        // armed here already finds one.
        EXPECT_TRUE(w.log.Contains(c.line)) << c.line;
        EXPECT_TRUE(w.log.Contains(c.opens ? "Activating AppRater..." : "AppRater activation not authorized!"));
        // A stored date is never moved by a check. For the fresh install the date was written at
        // start-up, on 01/10/2024, so that case only holds while its `today` is the same day.
        EXPECT_EQ(w.prefs().GetString("InstallDate"), c.installDate.value_or(c.today));
        // The frame uses up the arming even when the prompt is refused; otherwise every later
        // frame would decide again.
        EXPECT_FALSE(core::GameData::CheckAppRater());
    }
}

TEST(RateMyApp, TheLaunchersOwnStartsAreTheLaunchesItCounts) {
    engine::EngineConfig config;
    // More than two launches are needed, so the third start is the first that can open the prompt:
    // the counter goes 1, 2, 3, and 2 is still refused.
    config.settings.Set("rateRequiredLaunches", "2");
    // Nothing sets "openTimes" but the launcher's starts: the first records the install date.
    LauncherWorld w({}, config);
    // The log line checked next shows the counter as it was before this start added itself, hence
    // 0 there and 1 here.
    EXPECT_EQ(w.prefs().GetInt("openTimes"), 1);
    EXPECT_TRUE(w.log.Contains("openTimes is 0"));
    // The first start stored its own day as the install date. Moving it back to 01/01, nine days
    // before the start-up's day, satisfies the days condition, so only the launches are left to
    // decide.
    w.Restart([](LauncherWorld& world) { world.prefs().SetString("InstallDate", "01/01/2024"); });
    EXPECT_EQ(w.prefs().GetInt("openTimes"), 2);
    EXPECT_TRUE(w.log.Contains("Enough days have passed, but not enough launches for AppRater! Current launches: 2"));
    EXPECT_FALSE(w.Shown("AppRater"));
    w.Restart();
    EXPECT_EQ(engine::Preferences(w.prefs().file()).GetInt("openTimes"), 3);
    EXPECT_TRUE(w.Shown("AppRater"));
    // A start counts once, however often its screen is built again.
    w.world->LoadScreen(0);
    w.world.Frames(2);
    EXPECT_EQ(w.prefs().GetInt("openTimes"), 3);
}

TEST(RateMyApp, DecidesOncePerArming) {
    LauncherWorld w([](LauncherWorld& world) { world.prefs().SetString("InstallDate", "01/10/2024"); });
    // Taken as a base count, so that the final check sees only what the arming below adds. Three
    // more frames after the deciding one must not add another line.
    const auto atStart = w.log.Count("AppRater activation not authorized!");
    EXPECT_EQ(atStart, 1u) << "the start-up arms the check once";
    ArmOn(w, "01/11/2024");
    w.world.Frames(3);
    EXPECT_EQ(w.log.Count("AppRater activation not authorized!"), atStart + 1);
}

// Taps an answer of the open prompt; yes and no are a grown-up's, behind their gate.
void Answer(LauncherWorld& w, const std::string& answer) {
    w.Tap(answer);
    // Yes and no take effect only after the gate, so a caller can check the outcome as soon as
    // this returns.
    if (answer != "AppRater/CloseButton") w.PassGate("RateCalculator");
}

TEST(RateMyApp, EveryAnswerClosesItForGood) {
    for (const char* answer : {"AppRater/CloseButton", "AppRater/YesButton", "AppRater/NoButton"}) {
        SCOPED_TRACE(answer);
        LauncherWorld w([](LauncherWorld& world) {
            // The install date equals the start-up's day, so the check made at start-up refuses
            // and the prompt stays closed until the test arms it on a later day.
            world.prefs().SetString("InstallDate", "01/10/2024");
            world.prefs().SetInt("openTimes", 10);
        });
        ArmOn(w, "02/01/2024");
        ASSERT_TRUE(w.Shown("AppRater"));
        Answer(w, answer);
        EXPECT_FALSE(w.Shown("AppRater"));
        EXPECT_FALSE(core::GameData::GetIsPopup());
        EXPECT_EQ(engine::Preferences(w.prefs().file()).GetInt("AppRated"), 1);
        // By this day enough time has passed and there are enough launches, so only the stored
        // AppRated can keep the prompt closed.
        ArmOn(w, "03/01/2024");
        EXPECT_FALSE(w.Shown("AppRater"));
    }
}

TEST(RateMyApp, YesOpensTheStorePageAndNoAFeedbackMailWithTheEscapedSubject) {
    engine::EngineConfig config;
    config.settings.Set("storePageUrl", "https://store.example.org/app?id=org.learnapp.launcher");
    config.settings.Set("feedbackEmail", "feedback@example.org");
    // The subject holds characters that mean something in a mailto link: a bare & would start
    // another field. They are expected as %20 for the spaces, %26 for & and %3F for the question
    // mark.
    config.settings.Set("feedbackSubject", "Our app & you?");
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        LauncherWorld w(
            [](LauncherWorld& world) {
                world.prefs().SetString("InstallDate", "01/10/2024");
                world.prefs().SetInt("openTimes", 10);
            },
            config);
        ArmOn(w, "02/01/2024");
        Answer(w, yes ? "AppRater/YesButton" : "AppRater/NoButton");
        const char* link = yes ? "Open link: https://store.example.org/app?id=org.learnapp.launcher"
                               : "Open link: mailto:feedback@example.org?subject=Our%20app%20%26%20you%3F&body=";
        EXPECT_TRUE(w.log.Contains(link)) << link;
        // Exactly one link for each answer, so yes does not also open the mail and no does not
        // also open the store.
        EXPECT_EQ(w.log.Count("Open link: "), 1u);
    }
}

TEST(RateMyApp, AChildCannotOpenTheStoreOrAMailFromThePrompt) {
    engine::EngineConfig config;
    config.settings.Set("storePageUrl", "https://store.example.org/app");
    config.settings.Set("feedbackEmail", "feedback@example.org");
    for (const char* answer : {"AppRater/YesButton", "AppRater/NoButton"}) {
        SCOPED_TRACE(answer);
        LauncherWorld w(
            [](LauncherWorld& world) {
                world.prefs().SetString("InstallDate", "01/10/2024");
                world.prefs().SetInt("openTimes", 10);
            },
            config);
        ArmOn(w, "02/01/2024");
        w.Tap(answer);
        // The gate asks first; the prompt stays under it and nothing has opened.
        ASSERT_TRUE(w.Shown("RateCalculator"));
        EXPECT_TRUE(w.Shown("AppRater"));
        EXPECT_FALSE(w.log.Contains("Open link: "));
        // A wrong answer opens nothing; closing the gate leaves the prompt to answer again.
        w.TapIn("RateCalculator", "1");
        // Gives an opening that comes with a delay the time to show up in the log.
        w.world.Seconds(2);
        EXPECT_FALSE(w.log.Contains("Open link: "));
        w.TapIn("RateCalculator", "Close");
        EXPECT_FALSE(w.Shown("RateCalculator"));
        EXPECT_TRUE(w.Shown("AppRater"));
        // Closing the gate is not an answer to the prompt, so nothing is recorded and the prompt
        // may still be answered.
        EXPECT_EQ(w.prefs().GetInt("AppRated"), 0);
        // The right answer runs the answer.
        w.Tap(answer);
        w.PassGate("RateCalculator");
        // The count runs from the start of the world, so it also shows that the earlier tap, whose
        // gate was closed, did not leave a second opening behind.
        EXPECT_EQ(w.log.Count("Open link: "), 1u);
        EXPECT_FALSE(w.Shown("AppRater"));
        EXPECT_EQ(w.prefs().GetInt("AppRated"), 1);
    }
}

TEST(RateMyApp, WithoutAnAddressTheAnswerSaysOnTheScreenWhyNothingOpens) {
    // Each answer is paired with the setting it needs. The worlds below are built without a
    // config, so neither address is set, and the notice must name the one that belongs to the
    // answer.
    const std::pair<const char*, const char*> cases[] = {{"AppRater/YesButton", "storePageUrl"},
                                                         {"AppRater/NoButton", "feedbackEmail"}};
    for (const auto& [answer, setting] : cases) {
        SCOPED_TRACE(answer);
        LauncherWorld w([](LauncherWorld& world) {
            world.prefs().SetString("InstallDate", "01/10/2024");
            world.prefs().SetInt("openTimes", 10);
        });
        ArmOn(w, "02/01/2024");
        Answer(w, answer);
        EXPECT_FALSE(w.log.Contains("Open link: "));
        ASSERT_TRUE(w.Shown("AddressNotice"));
        EXPECT_EQ(w.TextOf("AddressNotice/Card/Text"),
                  std::string("Nothing opens: no address is set for this yet (setting “") + setting + "”).");
        // It goes by itself after a while, or at a tap.
        w.world.Seconds(ui::AddressNotice::kShownSeconds + 0.1);
        EXPECT_FALSE(w.Shown("AddressNotice"));
    }
}

// The address is a setting: whatever it holds stays the address, never more recipients,
// headers or a body of the mail.
TEST(RateMyApp, TheFeedbackAddressIsPercentEncodedInTheMailLink) {
    // Only the last at sign stays as it is; earlier ones become %40. In the second case the
    // address therefore ends up as one recipient at example.net, with its ? and = as %3F and %3D.
    // A bare ? would end the address and begin the header fields, and a bare & would separate
    // them. With no at sign the whole text is encoded.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"feedback@example.org", "mailto:feedback@example.org?subject="},
        {"a@example.org?cc=other@example.net", "mailto:a%40example.org%3Fcc%3Dother@example.net?subject="},
        {"a@example.org&body=hello", "mailto:a@example.org%26body%3Dhello?subject="},
        {"a b#x@example.org", "mailto:a%20b%23x@example.org?subject="},
        {"no-at-sign?bcc=x", "mailto:no-at-sign%3Fbcc%3Dx?subject="},
    };
    for (const auto& [address, link] : cases) {
        SCOPED_TRACE(address);
        engine::EngineConfig config;
        config.settings.Set("feedbackEmail", address);
        config.settings.Set("feedbackSubject", "Hi");
        LauncherWorld w(
            [](LauncherWorld& world) {
                world.prefs().SetString("InstallDate", "01/10/2024");
                world.prefs().SetInt("openTimes", 10);
            },
            config);
        ArmOn(w, "02/01/2024");
        Answer(w, "AppRater/NoButton");
        // The expected text runs from "mailto:" to the empty body, so anything slipped in between
        // the address and the subject would break the match.
        EXPECT_TRUE(w.log.Contains("Open link: " + link + "Hi&body=")) << link;
        EXPECT_EQ(w.log.Count("Open link: "), 1u);
    }
}

TEST(RateMyApp, TheBackKeyClosesTheOpenPromptAndLeavesTheAppRunning) {
    LauncherWorld w([](LauncherWorld& world) {
        world.prefs().SetString("InstallDate", "01/10/2024");
        world.prefs().SetInt("openTimes", 10);
    });
    ArmOn(w, "02/01/2024");
    w.BackKey();
    EXPECT_FALSE(w.Shown("AppRater"));
    EXPECT_FALSE(w.world->quitting());
    // The back key counts as an answer: it records the same value as the close button, and the
    // prompt will not come again.
    EXPECT_EQ(w.prefs().GetInt("AppRated"), 1);
}

TEST(RateMyApp, ClosingLetsTheBackKeyLeaveTheAppAgainFromTheNextPress) {
    LauncherWorld w([](LauncherWorld& world) {
        world.prefs().SetString("InstallDate", "01/10/2024");
        world.prefs().SetInt("openTimes", 10);
    });
    w.world->events().backKeyLeavesApp = false;  // as a screen that switched it off would leave it
    ArmOn(w, "02/01/2024");
    ASSERT_TRUE(w.Shown("AppRater"));
    w.Tap("AppRater/CloseButton");
    EXPECT_FALSE(w.Shown("AppRater"));
    // Closing switches the flag back on but does not itself leave the app; that takes the separate
    // press below.
    EXPECT_TRUE(w.world->events().backKeyLeavesApp);
    EXPECT_FALSE(w.world->quitting());
    w.BackKey();
    EXPECT_TRUE(w.world->quitting());
}

TEST(RateMyApp, ABackPressBeforeThePromptEverShowedRecordsItToo) {
    LauncherWorld w([](LauncherWorld& world) {
        world.prefs().SetString("InstallDate", "01/10/2024");
        world.prefs().SetInt("openTimes", 10);
    });
    // No prompt is open here, as the start-up's check refused on the install day. The flag alone
    // makes the press be taken as an answer, which stores AppRated.
    core::GameData::SetIsPopup(true);  // something left the flag set: this press only clears it
    w.BackKey();
    EXPECT_FALSE(w.world->quitting());
    EXPECT_EQ(w.prefs().GetInt("AppRated"), 1);
    // Days and launches would both allow the prompt now, so it stays away only because of the
    // stored answer.
    ArmOn(w, "02/01/2024");
    EXPECT_FALSE(w.Shown("AppRater"));
}

TEST(CalendarDate, ReadsAndWritesOnlyMonthDayYear) {
    // 2024 is a leap year, so February 29 is accepted while the 30th below is not. PlusDays
    // carries over both the month and the year.
    EXPECT_EQ(Day("02/29/2024").Format(), "02/29/2024");
    EXPECT_EQ(Day("12/31/2023").PlusDays(1).Format(), "01/01/2024");
    // Refused in turn: missing leading zeros, a day the month does not have, a thirteenth month,
    // other separators, a two-digit year, an empty text, and letters in the places of digits.
    for (const char* bad : {"2/3/2024", "02/30/2024", "13/01/2024", "01-10-2024", "01/10/24", "", "ab/cd/efgh"})
        EXPECT_FALSE(CalendarDate::Parse(bad)) << bad;
}

TEST(RateMyApp, ADamagedInstallDateCountsFromToday) {
    LauncherWorld w([](LauncherWorld& world) {
        world.prefs().SetString("InstallDate", "2024-01-10");
        world.prefs().SetInt("openTimes", 10);
    });
    // The start-up's check (on 01/10/2024) found the damaged date.
    EXPECT_TRUE(w.log.Contains("AppRater: the install date \"2024-01-10\" is not MM/dd/yyyy; counting from today"));
    EXPECT_FALSE(w.Shown("AppRater"));
    // The unreadable text is replaced by the day of the check, so later checks count from a
    // readable date: 01/13 is still the third day and refuses, 01/14 opens.
    EXPECT_EQ(w.prefs().GetString("InstallDate"), "01/10/2024");
    ArmOn(w, "01/13/2024");
    EXPECT_FALSE(w.Shown("AppRater"));
    ArmOn(w, "01/14/2024");
    EXPECT_TRUE(w.Shown("AppRater"));
}

}  // namespace
}  // namespace launcher_tests
