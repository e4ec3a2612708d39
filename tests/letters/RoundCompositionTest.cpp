// What a letters round is made of: the six round tables, the tasks the driver builds from
// them, the kept shop of a later round, phonic mode outside English and Finnish, and task
// templates that are missing or hold no letters task.

#include "tests/letters/LettersWorld.h"

#include "engine/text/Localization.h"
#include "letters/RoundTable.h"

#include <gtest/gtest.h>

#include <fstream>

namespace letters_tests {
namespace {

using letters::RoundEntry;
using letters::RoundTable;
using T = LetterloopTaskType;
using D = GameDifficulty;

// An entry reads type, lowest value, highest value, number of tasks: {WhichLetterTask, 1, 3, 2} is
// two tasks that draw from the values 1 to 3. The vectors are compared in order, so moving an
// entry fails the test even if the sum stays ten.
TEST(RoundTable, HoldsTheTenTasksOfEachDifficultyAndMode) {
    EXPECT_EQ(RoundTable(D::Easy, false, "EN"),
              (std::vector<RoundEntry>{{T::WhichLetterTask, 1, 3, 2}, {T::WhichLetterTask, 1, 5, 1},
                                       {T::MemoryTask, 1, 1, 1}, {T::TouchLetterTask, 1, 4, 1},
                                       {T::TouchLetterTask, 1, 5, 1}, {T::TouchLetterTask, 1, 4, 1},
                                       {T::DragLettersTask, 1, 1, 3}}));
    EXPECT_EQ(RoundTable(D::Easy, true, "EN"),
              (std::vector<RoundEntry>{{T::WhichLetterTask, 1, 5, 3}, {T::MemoryTask, 1, 1, 1},
                                       {T::TouchLetterTask, 1, 5, 3}, {T::DragLettersTask, 1, 1, 3}}));
    EXPECT_EQ(RoundTable(D::Medium, false, "FI"),
              (std::vector<RoundEntry>{{T::TouchLetterTask, 1, 12, 1}, {T::TouchLetterTask, 1, 11, 1},
                                       {T::DragLettersTask, 1, 1, 3}, {T::WhichLetterTask, 1, 12, 2},
                                       {T::WhatWordTask, 1, 19, 3}}));
    EXPECT_EQ(RoundTable(D::Medium, true, "FI"),
              (std::vector<RoundEntry>{{T::PhonicWhatWordTask, 1, 20, 3}, {T::DragLettersTask, 1, 1, 3},
                                       {T::TouchLetterTask, 1, 22, 2}, {T::WhichWordTask, 1, 36, 2}}));
    // The language changes the range of this entry: the phonic letters go up to 26 in English and
    // to 22 in Finnish.
    EXPECT_EQ(RoundTable(D::Medium, true, "EN")[2], (RoundEntry{T::TouchLetterTask, 1, 26, 2}));
    EXPECT_EQ(RoundTable(D::Hard, false, "EN"),
              (std::vector<RoundEntry>{{T::WhichLetterTask, 1, 25, 2}, {T::WhatWordTask, 1, 19, 3},
                                       {T::DragLettersTask, 1, 1, 3}, {T::WhichWordTask, 1, 36, 2}}));
    EXPECT_EQ(RoundTable(D::Hard, true, "EN"),
              (std::vector<RoundEntry>{{T::PhonicWhatWordTask, 1, 20, 3}, {T::DragLettersTask, 1, 1, 3},
                                       {T::WhichWordTask, 1, 36, 4}}));
    // A value outside the three difficulties gives an empty table, not a default one.
    EXPECT_TRUE(RoundTable(static_cast<D>(0), false, "EN").empty());
    for (const auto d : {D::Easy, D::Medium, D::Hard})
        for (const bool phonic : {false, true}) {
            // Adds the task counts, not the entries: the hard phonic table has three entries, with
            // 3 + 3 + 4 = 10 tasks.
            int tasks = 0;
            for (const auto& entry : RoundTable(d, phonic, "EN")) tasks += entry.count;
            EXPECT_EQ(tasks, 10);
        }
}

// The enumeration value a name stands for, in the enumeration the task type draws from.
int ValueOf(T type, const std::string& name, const std::string& language, bool phonic) {
    // The highest limit in the tables is 36. Searching on to 40 lets a name just above its limit
    // be reported with its real value.
    for (int v = 1; v <= 40; ++v)
        if (letters::OptionList::ValueName(v, type, language, phonic) == name) return v;
    // Below every entry's minimum of 1, so an unknown name fails the range check of the caller.
    return -1;
}

struct RoundCase {
    D difficulty;
    bool phonic;
    std::string language;
};

TEST(RoundComposition, TheFirstRoundIsItsTableThenTheShopSideBySide) {
    // Phonic cases use English and Finnish only, as the mode cannot be switched on elsewhere.
    const RoundCase cases[] = {{D::Easy, false, "EN"},  {D::Easy, true, "EN"},  {D::Medium, false, "EN"},
                               {D::Medium, true, "EN"}, {D::Medium, true, "FI"}, {D::Hard, false, "FI"},
                               {D::Hard, true, "FI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(quarn::enums::ToString(c.difficulty) + (c.phonic ? " phonic " : " names ") + c.language);
        LettersWorld world(c.language);
        // The mode must be set before StartGame, because the round is built from the table for the
        // mode in force then.
        if (c.phonic) world.driver().TogglePhonicMode();
        world.StartGame(c.difficulty);
        auto& driver = world.driver();
        ASSERT_EQ(driver.phonicMode(), c.phonic);

        std::vector<RoundEntry> expected;
        // Unrolls each entry into single tasks, so that expected[i] lines up with task i:
        // {DragLettersTask, 1, 1, 3} becomes three places in a row.
        for (const auto& entry : RoundTable(c.difficulty, c.phonic, c.language))
            for (int i = 0; i < entry.count; ++i) expected.push_back({entry.type, entry.min, entry.max, 1});
        expected.push_back({T::Shop, 1, 1, 1});

        const auto tasks = driver.taskListInUse();
        // An assert, because the loop below uses the task's index in expected, which holds ten
        // tasks and the shop.
        ASSERT_EQ(tasks.size(), 11u);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            auto* task = world.Task(static_cast<int>(i));
            ASSERT_TRUE(task);
            EXPECT_EQ(task->GetTaskType(), expected[i].type) << i;
            EXPECT_EQ(task->gameObject().parent()->name(), "TaskHolder");
            // Tasks stand 1920 units apart, so the shop at index 10 sits at 19200.
            EXPECT_EQ(task->transform().localPosition.x, static_cast<float>(i) * 1920.0f) << i;
            // Memory, drag-letters and shop tasks are set up without an option list. The others
            // must have one, and the two checks below make sure that exactly one of the two ways
            // was used.
            const bool takesOptions = expected[i].type != T::MemoryTask && expected[i].type != T::DragLettersTask &&
                                      expected[i].type != T::Shop;
            EXPECT_EQ(task->options.has_value(), takesOptions) << i;
            EXPECT_EQ(task->initializedWithoutOptions, !takesOptions) << i;
            if (!task->options) continue;
            EXPECT_EQ(task->options->ListType, expected[i].type);
            EXPECT_EQ(task->options->ListDifficulty, c.difficulty);
            for (const auto& name : task->options->MemberList()) {
                // Options carry names while the table limits are numbers, so each name is turned
                // back into its value. Language and mode are passed along because they decide
                // which enumeration the names belong to.
                const int value = ValueOf(expected[i].type, name, c.language, c.phonic);
                EXPECT_GE(value, expected[i].min) << name;
                EXPECT_LE(value, expected[i].max) << name;
            }
        }
        // Task 0 starts where it stands; the others wait for the train.
        EXPECT_EQ(driver.currentTaskIndex(), 0);
        EXPECT_EQ(world.Task(0)->starts, 1);
        EXPECT_EQ(world.Task(1)->starts, 0);
        EXPECT_FALSE(world.Task(0)->touchBlocker->activeSelf());
        EXPECT_TRUE(world.Task(1)->touchBlocker->activeSelf());
    }
}

TEST(RoundComposition, FinnishPhonicMediumTouchLettersComeFromThePhonicLetters) {
    LettersWorld world("FI");
    world.driver().TogglePhonicMode();
    world.StartGame(D::Medium);
    // In the medium phonic table three PhonicWhatWordTask fill places 0 to 2 and three
    // DragLettersTask 3 to 5, which puts the two TouchLetterTask at 6 and 7.
    for (const int i : {6, 7}) {
        auto* task = world.Task(i);
        ASSERT_EQ(task->GetTaskType(), T::TouchLetterTask);
        for (const auto& name : task->options->MemberList()) {
            // FromString gives nothing for a name that is not a Finnish phonic letter, so the
            // assert must come before the value is read.
            const auto letter = quarn::enums::FromString<quarn::enums::PhoneticFinnishLetters>(name);
            ASSERT_TRUE(letter) << name;
            EXPECT_LE(static_cast<int>(*letter), 22);
        }
    }
}

void WriteSavedPhonicMode(const std::filesystem::path& folder) {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when the function returns.
    std::ofstream(folder / "Letterloopconfig.xml") << "<?xml version=\"1.0\"?><Letterloop PhonicMode=\"True\" />";
}

TEST(RoundComposition, ASavedPhonicModeIsSwitchedOffInRussianAndJapanese) {
    for (const std::string language : {"RU", "JA"}) {
        LettersWorld world(language);
        // Written before the driver is first used in this test, so that it starts with the saved
        // mode on.
        WriteSavedPhonicMode(world.world.dataDir());
        ASSERT_TRUE(world.driver().phonicMode()) << "read from the file";
        // The mode is still on before this call and off after it: starting the game switches it
        // off, not reading the file.
        world.StartGame(D::Medium);
        EXPECT_FALSE(world.driver().phonicMode()) << language;
        // The medium round starts with TouchLetterTask by letter names and with PhonicWhatWordTask
        // in phonic mode, so the first task tells which table was used.
        EXPECT_EQ(world.Task(0)->GetTaskType(), T::TouchLetterTask) << "the letter-name round";
    }
}

TEST(RoundComposition, PhonicModeGoesOffWhenARoundIsBuiltInAnotherLanguage) {
    LettersWorld world("EN");
    world.driver().TogglePhonicMode();
    world.StartGame(D::Medium);
    EXPECT_EQ(world.Task(0)->GetTaskType(), T::PhonicWhatWordTask);
    world.engine().localization().SetLanguage("JA");
    world.driver().AddMistakeToDifficultyCounter();
    world.driver().AddMistakeToDifficultyCounter();
    world.driver().AddMistakeToDifficultyCounter();  // three: Medium stays
    world.driver().StartNextRound();
    EXPECT_FALSE(world.driver().phonicMode());
    // Index 0 holds the shop kept from the round before, so the new round's first task is at 1.
    EXPECT_EQ(world.Task(1)->GetTaskType(), T::TouchLetterTask);
}

TEST(RoundComposition, TogglingPhonicModeWorksInEnglishAndFinnishOnly) {
    for (const std::string language : {"EN", "FI"}) {
        LettersWorld world(language);
        world.driver().TogglePhonicMode();
        EXPECT_TRUE(world.driver().phonicMode());
        world.driver().TogglePhonicMode();
        EXPECT_FALSE(world.driver().phonicMode());
    }
    // In another language the toggle does nothing, and the mode stays off.
    LettersWorld world("RU");
    world.driver().TogglePhonicMode();
    EXPECT_FALSE(world.driver().phonicMode());
}

// Plays through a first round, ends it and builds the next, following the one shop object across
// both. It is last in the old list and first in the new one, so the train can leave from where it
// stands.
TEST(RoundComposition, ALaterRoundKeepsTheShopAtIndexZeroAndStartsAtOne) {
    LettersWorld world;
    world.StartGame(D::Easy);
    auto& driver = world.driver();
    auto* shop = world.Task(10);
    ASSERT_EQ(shop->GetTaskType(), T::Shop);
    // A Ref turns empty when its object is destroyed, so it can be tested after the round change
    // where a plain pointer would dangle.
    const engine::Ref<ProbeTask> oldFirst(world.Task(0));
    // Ten correct answers bring the train to the shop at index 10. The wait after each lets the
    // train reach the next task before that one is answered.
    for (int i = 0; i < 10; ++i) {
        world.Task(i)->OnCorrectAnswer();
        world.world.Seconds(1.1);
    }
    ASSERT_EQ(driver.currentTask(), shop);
    // Ten tasks solved without a mistake add up to 40.
    EXPECT_EQ(driver.RoundScore, 40);
    // A gift on the train ends the round: the score screen, the scenery back at its start.
    driver.StartCoroutine(driver.EndRound());
    // The two waits pin down the delay: no score screen after 0.7 seconds, but one after 0.8.
    world.world.Seconds(0.7);
    EXPECT_FALSE(world.PanelShown("ScoreScreen"));
    world.world.Seconds(0.1);
    EXPECT_TRUE(world.PanelShown("ScoreScreen"));
    EXPECT_EQ(driver.heldGifts(), 1);
    EXPECT_EQ(driver.RoundScore, 0);
    // Holder and shop both go back to zero together; moving just one of them would shift the shop
    // out of view.
    EXPECT_EQ(world.engine().Find("TaskHolder")->transform().localPosition.x, 0.0f);
    EXPECT_EQ(shop->transform().localPosition.x, 0.0f);
    // The drag-letters words are kept apart within a round only: the next may offer them again.
    driver.UsedDragLetterWords = {"CAT", "DOG", "OWL"};
    driver.StartNextRound();
    EXPECT_TRUE(driver.UsedDragLetterWords.empty());
    EXPECT_FALSE(world.PanelShown("ScoreScreen"));
    world.world.Frame();

    const auto tasks = driver.taskListInUse();
    // The kept shop, ten new tasks and a new shop at the end.
    ASSERT_EQ(tasks.size(), 12u);
    EXPECT_EQ(tasks[0], shop);
    EXPECT_FALSE(oldFirst) << "the old round's tasks are destroyed";
    EXPECT_EQ(driver.gameDifficulty(), D::Medium) << "no mistakes: one step harder";
    // The easy round became a medium one, whose letter-name table begins with TouchLetterTask.
    EXPECT_EQ(world.Task(1)->GetTaskType(), T::TouchLetterTask);
    EXPECT_EQ(world.Task(11)->GetTaskType(), T::Shop);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(world.Task(i)->transform().localPosition.x, static_cast<float>(i) * 1920.0f);
    EXPECT_EQ(driver.currentTaskIndex(), 1);
    // The new first task starts only when the train has travelled from the shop to it.
    world.world.Seconds(1.1);
    EXPECT_EQ(world.Task(1)->starts, 1);
    EXPECT_FALSE(shop->gameObject().activeSelf()) << "the shop is left behind";
}

struct DifficultyCase {
    D from;
    int wrongAnswers;
    D to;
};

TEST(RoundComposition, TheNextRoundsDifficultyFollowsTheWrongAnswers) {
    // Up to two wrong answers make the next round one step harder, three keep the difficulty and
    // four or more make it one step easier. The ends hold: Easy with nine stays Easy, and Hard
    // with none stays Hard.
    const DifficultyCase cases[] = {
        {D::Easy, 0, D::Medium},   {D::Easy, 2, D::Medium},   {D::Medium, 2, D::Hard}, {D::Medium, 3, D::Medium},
        {D::Medium, 4, D::Easy},   {D::Hard, 4, D::Medium},   {D::Hard, 0, D::Hard},   {D::Easy, 9, D::Easy},
        {D::Hard, 3, D::Hard},
    };
    for (const auto& c : cases) {
        LettersWorld world;
        world.StartGame(c.from);
        for (int i = 0; i < c.wrongAnswers; ++i) world.driver().AddMistakeToDifficultyCounter();
        world.driver().StartNextRound();
        EXPECT_EQ(world.driver().gameDifficulty(), c.to)
            << quarn::enums::ToString(c.from) << " with " << c.wrongAnswers << " wrong answers";
        // The count starts again with each round, so old mistakes do not weigh on a later one.
        EXPECT_EQ(world.driver().mistakesForDifficultyChange(), 0);
    }
}

// The letters build's templates and screens without one task template.
void RemoveTemplate(LettersWorld& world, std::string_view missing) {
    // The driver's template and the build are copied out before Restart and put back after it. The
    // probe tasks are then registered anew without the missing one.
    auto gameManager = *world.engine().templates().Find("GameManager");
    auto build = world.engine().build();
    world.world.Restart();
    world.engine().templates().Register("GameManager", gameManager);
    world.engine().SetBuild(build);
    RegisterProbeTasks(world.engine(), missing);
}

TEST(RoundComposition, AMissingTaskTemplateIsLoggedOnceAndLeftOut) {
    LettersWorld world;
    RemoveTemplate(world, "Tasks/MemoryTask");
    // Has to exist before StartGame, as the message is written while the round is being built.
    testing_support::LogCapture log;
    world.StartGame(D::Easy);
    EXPECT_EQ(log.Count("Tasks/MemoryTask"), 1u);
    const auto tasks = world.driver().taskListInUse();
    // Nine tasks and the shop. The places close up, so the shop moves from index 10 to 9 and no
    // gap is left for the train to stop at.
    ASSERT_EQ(tasks.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_NE(world.Task(i)->GetTaskType(), T::MemoryTask);
    EXPECT_EQ(world.Task(9)->GetTaskType(), T::Shop);
}

TEST(RoundComposition, ATemplateWithoutALettersTaskIsLeftOut) {
    LettersWorld world;
    // Registering under the same name replaces the probe shop with a bare object that has no task
    // component.
    world.engine().templates().Register("Tasks/Shop", [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
        return e.CreateObject("NotAShop", parent);
    });
    testing_support::LogCapture log;
    world.StartGame(D::Hard);
    EXPECT_EQ(log.Count("Tasks/Shop has no letters task"), 1u);
    EXPECT_EQ(world.driver().taskListInUse().size(), 10u);
    // The object made from the template is gone one frame later, so a rejected task does not stay
    // in the scene.
    world.world.Frame();
    EXPECT_FALSE(world.engine().Find("NotAShop"));
}

}  // namespace
}  // namespace letters_tests
