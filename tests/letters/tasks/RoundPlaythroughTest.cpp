// Whole first rounds of the letters game on the real game screen with the real task layouts,
// every task answered rightly with the pointer, up to the shop: in every language, difficulty
// and mode no clip, sprite or text the tasks ask for is missing.

#include "engine/text/Utf8Text.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/DragLettersTask.h"
#include "letters/tasks/MemoryTask.h"
#include "letters/tasks/PhonicWhatWordTask.h"
#include "letters/tasks/TouchLetterTask.h"
#include "letters/tasks/WhatWordTask.h"
#include "letters/tasks/WhichLetterTask.h"
#include "letters/tasks/WhichWordTask.h"
#include "tests/letters/tasks/TaskWorld.h"
#include "tests/support/Pointer.h"

#include <gtest/gtest.h>
#include <map>

namespace tasks_tests {
namespace {

// Plays a first round from its first task to the shop, once for each row of language, difficulty
// and phonic mode. SetUp seeds the random sources, installs the letters content and starts the
// game. The test then asks the driver for its current task, lets Solve answer it according to its
// concrete type, and waits until the driver has moved to another task. At the end it checks the
// driver's counters and searches the captured log for resources that were asked for and not found.
struct Round {
    const char* language;
    GameDifficulty difficulty;
    bool phonic;
};

// The world is optional because its configuration depends on the row, which is read in SetUp.
class RoundPlaythrough : public ::testing::TestWithParam<Round> {
protected:
    void SetUp() override {
        const auto& r = GetParam();
        engine::EngineConfig config;
        config.language = r.language;
        // The engine and the list helpers are seeded separately, both with a fixed number, so a
        // row does not depend on a random seed from run to run.
        config.seed = 9;
        world.emplace(config);
        core::ListExtensions::Seed(9);
        content::Install(world->engine(), "letters");
        // This flips the mode rather than setting it, so it counts on the mode being off at first,
        // and it comes before StartGame so the round begins in the chosen mode.
        if (r.phonic) driver().TogglePhonicMode();
        driver().StartGame(r.difficulty);
        world->Frames(3);
    }

    letters::GameManager& driver() { return *letters::GameManager::Instance(); }
    engine::Engine& engine() { return world->engine(); }

    void Tap(const engine::GameObject& object) { testing_support::Tap(*world, testing_support::ScreenOf(engine(), object)); }
    void Drag(const engine::GameObject& from, const engine::GameObject& to) {
        testing_support::Drag(*world, testing_support::ScreenOf(engine(), from), testing_support::ScreenOf(engine(), to), 4);
    }

    // Answers the task as a child who knows the answer would.
    void Solve(letters::LetterloopBaseTask& task) {
        if (auto* t = dynamic_cast<letters::WhichLetterTask*>(&task)) {
            // The answer is turned into its file name first, because that is the form the bubbles
            // are compared in. If no bubble fits, the loop ends without a return and control
            // reaches the failure at the bottom.
            for (const auto& bubble : t->letterButtons()->LetterButtons())
                if (engine::utf8::EqualsIgnoreCase(bubble->Letter, letters::Converters::LetterToFilename(t->correctAnswer())))
                    return Tap(bubble->gameObject());
        } else if (auto* touch = dynamic_cast<letters::TouchLetterTask*>(&task)) {
            return Tap(touch->correctAnswerButton()->gameObject());
        } else if (auto* what = dynamic_cast<letters::WhatWordTask*>(&task)) {
            return Tap(what->correctAnswerButton()->gameObject());
        } else if (auto* which = dynamic_cast<letters::WhichWordTask*>(&task)) {
            return Tap(which->correctImageButton()->gameObject());
        } else if (auto* phonic = dynamic_cast<letters::PhonicWhatWordTask*>(&task)) {
            // Button i belongs to slot i, so dragging by index spells the word.
            for (std::size_t i = 0; i < phonic->optionContainerLetterSlots().size(); ++i)
                Drag(phonic->optionContainerLetterButtons()[i]->gameObject(),
                     phonic->optionContainerLetterSlots()[i]->gameObject());
            return;
        } else if (auto* drag = dynamic_cast<letters::DragLettersTask*>(&task)) {
            // Slots that already hold their letter are skipped, but the index still counts them:
            // with slot 0 filled, the first drag takes button 1 to slot 1.
            for (std::size_t i = 0; i < drag->activeSlots().size(); ++i)
                if (!drag->activeSlots()[i]->CorrectLetterSet())
                    Drag(drag->letters->LetterButtons()[i]->gameObject(), drag->activeSlots()[i]->gameObject());
            return;
        } else if (auto* memory = dynamic_cast<letters::MemoryTask*>(&task)) {
            // The cards have to be dealt before they can be tapped.
            world->Seconds(1);  // dealt
            std::map<int, std::vector<letters::MemoryTaskCardLogic*>> pairs;
            for (const auto& card : memory->Cards) pairs[card->id].push_back(card.get());
            for (const auto& [kind, cards] : pairs) {
                Tap(cards[0]->gameObject());
                Tap(cards[1]->gameObject());
                // A match blocks presses until it is finished, so the next pair waits 1.1 s, the
                // same time the memory test allows for a match.
                world->Seconds(1.1);
            }
            return;
        }
        // Reached by a task type without a branch above, or by a letter task whose answer is on no
        // bubble.
        ADD_FAILURE() << "no way to solve " << task.gameObject().name();
    }

    std::optional<testing_support::TestWorld> world;
};

TEST_P(RoundPlaythrough, ReachesTheShopWithoutAMissingResource) {
    // Created before the first answer, so that the log is captured while the round is played.
    testing_support::LogCapture log;
    int solved = 0;
    // Ten tasks and the shop need eleven passes. The limit of twelve keeps a round that never
    // reaches the shop from running on, and the count of solved tasks then fails.
    for (int guard = 0; guard < 12; ++guard) {
        auto* task = driver().currentTask();
        ASSERT_NE(task, nullptr);
        if (task->GetTaskType() == LetterloopTaskType::Shop) break;
        Solve(*task);
        // The right answer's animations and voice, then the train's move.
        for (int wait = 0; wait < 40 && driver().currentTask() == task; ++wait) world->Seconds(0.25);
        ASSERT_NE(driver().currentTask(), task) << task->gameObject().name() << " was not solved";
        // The finished task is still read here, after the driver has moved on, so this check comes
        // before more time passes.
        EXPECT_TRUE(task->correctOnFirstTry()) << task->gameObject().name();
        ++solved;
        world->Seconds(1.1);
    }
    EXPECT_EQ(solved, 10);
    EXPECT_EQ(driver().MistakeCount, 0);
    // 40 points for ten tasks is 4 a task on average, with no mistakes made.
    EXPECT_EQ(driver().RoundScore, 40);
    for (const auto& line : log.lines()) {
        // Any of these four phrases marks a missing resource. Lines that mention Music or BGM are
        // let through, so a missing music clip does not fail the round.
        const bool missing = line.find("not found") != std::string::npos || line.find("has no sprite") != std::string::npos ||
                             line.find("Localization: no") != std::string::npos || line.find("cannot be played") != std::string::npos;
        EXPECT_FALSE(missing && line.find("Music") == std::string::npos && line.find("BGM") == std::string::npos) << line;
    }
}

// English runs all six combinations of difficulty and mode. Phonic mode is played in English and
// Finnish only.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundPlaythrough,
    ::testing::Values(Round{"EN", GameDifficulty::Easy, false}, Round{"EN", GameDifficulty::Easy, true},
                      Round{"EN", GameDifficulty::Medium, false}, Round{"EN", GameDifficulty::Medium, true},
                      Round{"EN", GameDifficulty::Hard, false}, Round{"EN", GameDifficulty::Hard, true},
                      Round{"FI", GameDifficulty::Easy, false}, Round{"FI", GameDifficulty::Easy, true},
                      Round{"FI", GameDifficulty::Medium, true}, Round{"FI", GameDifficulty::Hard, false},
                      Round{"RU", GameDifficulty::Easy, false}, Round{"RU", GameDifficulty::Medium, false},
                      Round{"RU", GameDifficulty::Hard, false}, Round{"JA", GameDifficulty::Easy, false},
                      Round{"JA", GameDifficulty::Medium, false}, Round{"JA", GameDifficulty::Hard, false}),
    [](const auto& tested) {
        const auto& r = tested.param;
        // The suffix keeps rows that differ only in mode apart, since GoogleTest needs a unique
        // name for each row.
        return std::string(r.language) + "_" + quarn::enums::ToString(r.difficulty) + (r.phonic ? "_Phonic" : "");
    });

}  // namespace
}  // namespace tasks_tests
