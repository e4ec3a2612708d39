// The progress tracker on the letters parents' page: the rates of its rings and the overall
// rate, the play time, the solved tasks and the reset, from the letters driver's counters.

#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "letters/ProgressFile.h"
#include "letters/ProgressTracker.h"
#include "letters/RadialProgressBar.h"
#include "tests/letters/LettersWorld.h"

#include <gtest/gtest.h>

namespace {

using letters::ProgressTracker;

// Each test gets its own LettersWorld, writes the counters straight into the driver and only then
// opens the page, so the rings start out with those values. The helpers look the page up anew on
// every call, which keeps them usable after a test has loaded the screen again.
class Tracker : public testing::Test {
protected:
    // Page() dereferences what Find returns, so screen 0 has to be loaded before any helper is
    // used.
    Tracker() {
        w.engine().LoadScreen(0);
        w.world.Frames(2);
    }

    // Shows the parents' page (the gate in front of it has tests of its own).
    void OpenPage() {
        // The two frames let the page's components start and fill in their labels before a test
        // reads them.
        Page()->SetActive(true);
        w.world.Frames(2);
    }
    engine::GameObject* Page() { return w.engine().Find("ParentsCanvas")->FindDeep("ParentsPage"); }
    // A path that finds nothing fails the test with the path in the message and gives an empty
    // string, so the remaining checks still run.
    std::string Label(std::string_view path) {
        auto* object = Page()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::Text>()->text : "";
    }
    letters::RadialProgressBar& Ring(std::string_view category) {
        return *Page()->Find("ProgressTracker/" + std::string(category) + "/Ring")->GetComponent<letters::RadialProgressBar>();
    }

    letters_tests::LettersWorld w;
};

// A category at 0% is left out of the overall rate. With 75%, 0% and 90% the mean is (75 + 90) / 2
// = 82.5, shown as 82%; counting the zero would give 55%.
TEST_F(Tracker, ShowsEachCategorysRateAndTheMeanOfTheRatesAboveZero) {
    struct Case {
        int lrCorrect, lrMistakes, spCorrect, spMistakes, memCorrect, memMistakes;
        const char *letters, *spelling, *memory, *overall;
    };
    // Percentages are cut, not rounded: 2 of 3 is 66.7 and shows 66%. The row with 29 of 100
    // matters because 0.29 * 100 falls just below 29 in a double, so a plain cut of that product
    // would show 28%. Five mistakes without a correct answer count as 0%, just like no answers at
    // all.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, "0%", "0%", "0%", "0%"},
        {30, 10, 0, 0, 9, 1, "75%", "0%", "90%", "82%"},
        {29, 71, 0, 5, 0, 0, "29%", "0%", "0%", "29%"},
        {1, 2, 2, 1, 1, 0, "33%", "66%", "100%", "66%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overall);
        auto& driver = w.driver();
        driver.LetterRecognitionCorrectAnswerCount = c.lrCorrect;
        driver.LetterRecognitionMistakeCount = c.lrMistakes;
        driver.SpellingCorrectAnswerCount = c.spCorrect;
        driver.SpellingMistakeCount = c.spMistakes;
        driver.MemoryGameCorrectAnswerCount = c.memCorrect;
        driver.MemoryGameMistakeCount = c.memMistakes;
        // The counters are set before the reload, so each case gets a new page that has not yet
        // shown the previous case's values.
        w.engine().LoadScreen(0);
        w.world.Frames(2);
        OpenPage();
        // Slightly longer than the ring's one second, so the labels under the rings have reached
        // their final numbers.
        w.world.Seconds(1.1);
        EXPECT_EQ(Label("ProgressTracker/LetterRecognition/Ring/Percent"), c.letters);
        EXPECT_EQ(Label("ProgressTracker/Spelling/Ring/Percent"), c.spelling);
        EXPECT_EQ(Label("ProgressTracker/MemoryGames/Ring/Percent"), c.memory);
        EXPECT_EQ(Label("ProgressTracker/SuccessPercent"), c.overall);
        // SuccessRate is on a scale of 0 to 100 and fillAmount on one of 0 to 1: 30 correct and 10
        // mistakes give 75 and a fill of 0.75.
        EXPECT_FLOAT_EQ(Ring("LetterRecognition").GetComponent<engine::Image>()->fillAmount,
                        static_cast<float>(ProgressTracker::SuccessRate(c.lrCorrect, c.lrMistakes) / 100));
    }
}

TEST_F(Tracker, RingsFillFromEmptyOnTheEasedCurveInOneSecond) {
    w.driver().LetterRecognitionCorrectAnswerCount = 3;
    w.driver().LetterRecognitionMistakeCount = 1;
    OpenPage();
    auto& ring = Ring("LetterRecognition");
    const auto& image = *ring.GetComponent<engine::Image>();
    EXPECT_TRUE(ring.moving());
    // Two frames have already passed in OpenPage, so the fill may be a little above zero, but
    // nowhere near its target of 0.75.
    EXPECT_LT(image.fillAmount, 0.05f);
    float previous = image.fillAmount;
    // Steps one frame at a time until the ring stops, checking that the fill never drops and never
    // passes 3 / 4 = 0.75. The asserts leave the test at the first bad frame.
    while (ring.moving()) {
        w.world.Frame();
        ASSERT_GE(image.fillAmount, previous);
        ASSERT_LE(image.fillAmount, 0.75f);
        previous = image.fillAmount;
    }
    EXPECT_FLOAT_EQ(image.fillAmount, 0.75f);
    EXPECT_EQ(Label("ProgressTracker/LetterRecognition/Ring/Percent"), "75%");
}

TEST_F(Tracker, PlayTimeIsMinutesAndSecondsAndTicksWhileThePageShows) {
    // Minutes run on past 59 instead of turning into hours: 3725 seconds are 62 * 60 + 5, shown as
    // 62:05. Fractions of a second are dropped, so 59.9 stays at 00:59.
    const std::pair<double, const char*> formats[] = {
        {0, "00:00"}, {59.9, "00:59"}, {61, "01:01"}, {3725, "62:05"}, {7500, "125:00"}};
    for (const auto& [seconds, shown] : formats) EXPECT_EQ(ProgressTracker::FormatPlayTime(seconds), shown) << seconds;

    auto& driver = w.driver();
    // Starting the clock at the present moment leaves almost no elapsed time, so the label shows
    // the 3725 added seconds alone and then gains the two that pass.
    driver.TimeAtStart = static_cast<float>(w.engine().time());
    driver.AdditionalPlaytime = 3725;
    OpenPage();
    EXPECT_EQ(Label("ProgressTracker/PlayTime"), "62:05");
    w.world.Seconds(2);
    EXPECT_EQ(Label("ProgressTracker/PlayTime"), "62:07");
}

TEST_F(Tracker, ShowsTheSolvedTasksAndTheLocalisedLabels) {
    w.driver().CompletedTaskAmount = 57;
    OpenPage();
    EXPECT_EQ(Label("ProgressTracker/TasksCleared"), "57");
    const auto& localization = w.engine().localization();
    EXPECT_EQ(Label("ProgressTracker/ProgressHeader"), localization.Get("PROGRESS_TRACKER_TITLE", "Letterloop"));
    EXPECT_EQ(Label("ProgressTracker/Spelling/Label"), localization.Get("PROGRESS_TRACKER_SPELLING", "Letterloop"));
    EXPECT_EQ(Label("ProgressTracker/ResetButton/ResetLabel"),
              localization.Get("PROGRESS_TRACKER_RESET_PROGRESS", "Letterloop"));
    // The comparisons with Get would also hold if it merely handed back the key, so this checks
    // that a real text was found.
    EXPECT_NE(Label("ProgressTracker/ResetButton/ResetLabel"), "PROGRESS_TRACKER_RESET_PROGRESS");
}

TEST_F(Tracker, ResetWhileTheRingsMoveZeroesEverythingAndTheRingsFollowTheNewValues) {
    auto& driver = w.driver();
    driver.LetterRecognitionCorrectAnswerCount = 30;
    driver.LetterRecognitionMistakeCount = 10;
    driver.MemoryGameCorrectAnswerCount = 9;
    driver.MemoryGameMistakeCount = 1;
    driver.CompletedTaskAmount = 40;
    driver.TimeAtStart = static_cast<float>(w.engine().time());
    driver.AdditionalPlaytime = 500;
    OpenPage();
    // The tap has to land while the rings are still on their one-second way up; the assert after
    // it makes sure of that.
    w.world.Seconds(0.3);
    ASSERT_TRUE(Ring("LetterRecognition").moving());
    w.Tap(*Page()->Find("ProgressTracker/ResetButton"));
    // The labels outside the rings are read straight after the tap, while the rings get another
    // 1.1 seconds to settle at zero.
    EXPECT_EQ(Label("ProgressTracker/SuccessPercent"), "0%");
    EXPECT_EQ(Label("ProgressTracker/TasksCleared"), "0");
    EXPECT_EQ(Label("ProgressTracker/PlayTime"), "00:00");
    w.world.Seconds(1.1);
    for (const char* category : {"LetterRecognition", "Spelling", "MemoryGames"}) {
        SCOPED_TRACE(category);
        EXPECT_EQ(Ring(category).GetComponent<engine::Image>()->fillAmount, 0);
        EXPECT_EQ(Label(std::string("ProgressTracker/") + category + "/Ring/Percent"), "0%");
    }
    letters::ProgressValues stored;
    // Filled with -1 so that the zeros checked below can only have come from the file.
    stored.counters.fill(-1);
    ASSERT_EQ(letters::ReadProgress(driver.progressFilePath(), stored).result, letters::ProgressRead::Loaded);
    for (int counter : stored.counters) EXPECT_EQ(counter, 0);
    EXPECT_EQ(stored.additionalPlaytime, 0);
}

TEST_F(Tracker, TheBackButtonReturnsToTheMenuWithThePageClosed) {
    OpenPage();
    w.Tap(*Page()->Find("MenuButton"));
    w.world.Frames(2);
    EXPECT_EQ(w.engine().currentScreen(), 0);
    EXPECT_FALSE(Page()->activeSelf());
    EXPECT_NE(w.engine().Find("EasyButton"), nullptr);
}

}  // namespace
