// The drag-letters task on the real game screen, for every word of every list in every language
// and at 4:3, 16:9 and 20:9: the letters to drag (and on Easy the vowel offered beside them)
// stand in one row just under the slots the word uses, whole on the screen and apart from each other, the slots, the picture, the instruction
// and the screen's controls (money, repeat, pause, the train and its character).

#include "app/LayoutCheck.h"
#include "content/Registry.h"
#include "engine/ui/Canvas.h"
#include "letters/GameManager.h"
#include "letters/tasks/DragLettersTask.h"
#include "tests/app/ShapesAndLanguages.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using quarn::enums::GameDifficulty;

// How far below the slot row the row of letters may begin, in canvas pixels.
constexpr float kMostGap = 60;

std::string Describe(const app::CanvasBox& b) {
    return "(" + std::to_string(int(b.left)) + "," + std::to_string(int(b.bottom)) + ")-(" + std::to_string(int(b.right)) +
           "," + std::to_string(int(b.top)) + ")";
}

class DragLettersPlacement : public ::testing::TestWithParam<layout_tests::ShapeAndLanguage> {};

// For each difficulty, starts a game, takes the spot of its first task and puts a fresh task there
// for every word in the list, one at a time. Each is started as in play, then its boxes are read
// from the scene and compared in canvas pixels.
TEST_P(DragLettersPlacement, LettersStandInOneRowUnderTheSlotsApartFromEverythingElse) {
    const auto [shape, language] = GetParam();
    const engine::EngineConfig config = layout_tests::ConfigFor(GetParam());
    engine::Log::SetEcho(false);
    testing_support::TestWorld world(config);
    ASSERT_TRUE(content::Install(world.engine(), "letters"));
    world.Frame();
    auto* driver = letters::GameManager::Instance();
    ASSERT_NE(driver, nullptr);

    int words = 0;
    for (const auto difficulty : {GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard}) {
        driver->StartGame(difficulty);
        world.Seconds(1.6);  // the train has arrived at the round's first task
        ASSERT_FALSE(driver->taskListInUse().empty());
        auto& place = driver->taskListInUse().front()->gameObject();
        place.SetActive(false);  // each word's task stands where the first task stood
        // The canvas size depends on the screen shape, so the limits are read from the running
        // game.
        const auto screen = world->FindWithTag("Canvas")->GetComponent<engine::Canvas>()->canvasSize();
        const app::CanvasBox whole{0, 0, screen.x, screen.y};
        std::vector<const engine::GameObject*> controls;
        for (const char* name : {"MoneyHolder", "RepeatButton", "PauseButton", "Train", "Tobbu"}) {
            controls.push_back(world->Find(name));
            // A control that cannot be found fails here, before its null pointer could reach the
            // overlap checks.
            ASSERT_NE(controls.back(), nullptr) << name;
        }

        // The word list is asked of a task object, so a throwaway one is made just to read it, and
        // destroyed before the real ones are placed.
        auto* probe = world->Instantiate("Tasks/DragLettersTask", place.parent());
        const auto list = probe->GetComponent<letters::DragLettersTask>()->WordList();
        world->Destroy(probe);
        ASSERT_FALSE(list.empty());
        for (const auto& word : list) {
            // Marks every word but this one as used, so that the task has only this one left to
            // choose. With a list of A, B and C, testing B leaves A and C marked.
            driver->UsedDragLetterWords = list;
            std::erase(driver->UsedDragLetterWords, word);
            auto* object = world->Instantiate("Tasks/DragLettersTask", place.parent());
            object->transform().localPosition = place.transform().localPosition;
            auto& task = *object->GetComponent<letters::DragLettersTask>();
            task.InitializeTask(nullptr);
            task.Activate();
            world.Frame();
            // The instruction is shown before anything is measured, because the picture and the
            // letters are checked against its box.
            task.ShowDescription(true);
            task.StartTask();
            world.Frame();
            // Confirms that the choice was really forced; otherwise the messages below would name
            // the wrong word and some words would go untested.
            ASSERT_EQ(task.wordKey(), word);
            const std::string where = std::string(language) + " " + word + ": ";
            ++words;

            // These are the general layout checks for the whole screen; the ones below are
            // particular to this task. A fault is recorded without ending the test, so the
            // remaining words still run.
            for (const auto& fault : app::LayoutFaults(world.engine())) ADD_FAILURE() << where << fault;

            std::vector<app::CanvasBox> slots;
            for (const auto& slot : task.activeSlots()) slots.push_back(app::CanvasBoxOf(slot->gameObject()));
            ASSERT_FALSE(slots.empty()) << where;
            // Grows from the first slot into the smallest box around all of them: slots from 100
            // to 200 and from 220 to 320 give a row from 100 to 320.
            app::CanvasBox row = slots.front();
            for (const auto& slot : slots)
                row = {std::min(row.left, slot.left), std::min(row.bottom, slot.bottom), std::max(row.right, slot.right),
                       std::max(row.top, slot.top)};
            const auto picture = app::CanvasBoxOf(task.askedWord->gameObject());
            const auto instruction = app::CanvasBoxOf(task.taskDescription->gameObject());
            EXPECT_FALSE(app::Overlap(picture, row)) << where << "the picture lies on the slots";
            EXPECT_FALSE(app::Overlap(picture, instruction)) << where << "the picture lies under the instruction";

            // Buttons that are hidden for this word are left out, so the count is of letters the
            // player can see.
            std::vector<app::CanvasBox> shown;
            for (const auto& button : task.letters->LetterButtons())
                if (button->gameObject().activeInHierarchy()) shown.push_back(app::CanvasBoxOf(button->gameObject()));
            // Slots whose letter is already set need none dragged to them, so only the others are
            // counted.
            const auto open = std::count_if(task.activeSlots().begin(), task.activeSlots().end(),
                                            [](const auto& slot) { return !slot->CorrectLetterSet(); });
            // On Easy a word whose open letters are all one vowel gets a vowel it lacks beside them.
            const long offered = difficulty == GameDifficulty::Easy && std::string(language) != "RU" ? 1 : 0;
            // The two bounds leave room for the offered vowel only: three open slots allow three
            // or four letters where one may be offered, and exactly three elsewhere.
            EXPECT_GE(static_cast<long>(shown.size()), open) << where << "a letter to drag for every open slot";
            EXPECT_LE(static_cast<long>(shown.size()), open + offered) << where << "more letters than open slots";
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const auto& letter = shown[i];
                const auto at = where + "letter " + Describe(letter) + ", slots " + Describe(row) + ": ";
                // Canvas y runs upwards, so the gap is positive when the letter is below the
                // slots: a row bottom of 400 and a letter top of 370 give 30. With both limits,
                // all letter tops lie within one band of kMostGap pixels, which is how a single
                // row is checked.
                const float gap = row.bottom - letter.top;
                EXPECT_GE(gap, 0) << at << "under the slots";
                EXPECT_LE(gap, kMostGap) << at << "close under the slots";
                // Only the centre has to lie within the row's width, so a letter at the end may
                // stick out by up to half its own width.
                const float centre = (letter.left + letter.right) / 2;
                EXPECT_TRUE(centre >= row.left && centre <= row.right) << at << "within the slot row's width";
                EXPECT_TRUE(letter.left >= whole.left && letter.right <= whole.right && letter.bottom >= whole.bottom &&
                            letter.top <= whole.top)
                    << at << "on the screen " << Describe(whole);
                EXPECT_FALSE(app::Overlap(letter, picture)) << at << "on the picture";
                EXPECT_FALSE(app::Overlap(letter, instruction)) << at << "on the instruction";
                // Starting after i compares each pair once and never a letter with itself.
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(app::Overlap(letter, shown[j])) << at << "on another letter " << Describe(shown[j]);
                for (const auto* control : controls)
                    EXPECT_FALSE(app::Overlap(letter, app::CanvasBoxOf(*control))) << at << "on " << control->name();
            }
            // The old task goes, and a frame passes, before the next word's task is built, so two
            // tasks are not measured on top of each other.
            world->Destroy(object);
            world.Frame();
        }
        // Undoes the hiding above before the next difficulty starts its own game.
        place.SetActive(true);
    }
    engine::Log::SetEcho(true);
    // Counts words over all three difficulties, so a run that tested next to nothing cannot pass.
    EXPECT_GT(words, 20);
}

INSTANTIATE_TEST_SUITE_P(AllShapesAndLanguages, DragLettersPlacement, layout_tests::AllShapesAndLanguages(), layout_tests::Name);

}  // namespace
