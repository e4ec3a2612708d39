#pragma once
// Whole numbers rounds on the real game screen, headless, with a fixed seed: the numbers build
// with its real station, animals, seats and score screen, and probe tasks in place of the number
// tasks (solved by reporting their answer, as a task does). The station is played with the
// pointer: press on an animal, move in steps, release over a seat of the train.

#include "tests/numbers/NumbersWorld.h"
#include "tests/numbers/ProbeTask.h"

#include "core/Draggable.h"
#include "core/TobbuTrainHolder.h"
#include "numbers/AnimalHolder.h"
#include "numbers/NumberloopScoreScreen.h"
#include "numbers/RoundTable.h"
#include "numbers/Station.h"
#include "numbers/StationAnimal.h"

#include <gtest/gtest.h>

#include <string>

namespace numbers_tests {

class RoundWorld {
public:
    explicit RoundWorld(engine::EngineConfig config = {}) : world(Config(std::move(config))) {
        core::ListExtensions::Seed(11);
        content::Install(engine(), "numbers");
        for (const auto path : {numbers::kCompareTask, numbers::kCountTask, numbers::kCalculationTask, numbers::kArrangeTask,
                                numbers::kBalloonTapTask, numbers::kPairsTask, numbers::kPuzzleTask})
            RegisterProbe(engine(), std::string(path));
    }

    engine::Engine& engine() { return world.engine(); }
    numbers::NumberloopGameManager& driver() { return *numbers::NumberloopGameManager::Instance(); }

    // Opens the game screen at that difficulty; round 1's first task is started.
    void StartGame(GameDifficulty difficulty = GameDifficulty::Easy) {
        driver().StartGame(difficulty);
        world.Frames(2);
    }

    numbers::Station* CurrentStation() { return dynamic_cast<numbers::Station*>(driver().currentTask()); }

    // Solves every task up to the station, each with that many wrong answers first, and lets
    // the train arrive.
    numbers::Station& SolveTasksUpToStation(int wrongAnswersEach = 0) {
        for (int guard = 0; guard < 14 && !CurrentStation(); ++guard) {
            auto* task = driver().currentTask();
            EXPECT_NE(task, nullptr);
            if (!task) break;
            for (int i = 0; i < wrongAnswersEach; ++i) task->OnWrongAnswer();
            task->OnCorrectAnswer();
            world.Seconds(1.05);  // the move to the next task
        }
        auto* station = CurrentStation();
        EXPECT_NE(station, nullptr) << "the train did not reach the station";
        return *station;
    }

    core::TobbuTrainHolder& train() { return *driver().trainHolder(); }
    numbers::AnimalHolder& seat(int index) {
        return *dynamic_cast<numbers::AnimalHolder*>(train().animalHolders.at(static_cast<std::size_t>(index)).get());
    }
    numbers::AnimalHolder* FreeSeat() {
        for (std::size_t i = 0; i < train().animalHolders.size(); ++i)
            if (seat(static_cast<int>(i)).Free()) return &seat(static_cast<int>(i));
        return nullptr;
    }
    numbers::NumberloopScoreScreen& scoreScreen() { return *driver().scoreScreen(); }
    bool ScoreScreenShown() { return scoreScreen().objects && scoreScreen().objects->activeInHierarchy(); }

    engine::Vec2 ScreenOf(const engine::GameObject& object) { return testing_support::ScreenOf(engine(), object); }
    void Tap(const engine::GameObject& object) { testing_support::Tap(world, ScreenOf(object)); }
    void Drag(const engine::GameObject& from, const engine::GameObject& to) {
        testing_support::Drag(world, ScreenOf(from), ScreenOf(to), 5);
    }

    // A whole round: tasks solved, the given animal of the station dragged onto the first free
    // seat, and the 0.75 s to the end of the round.
    numbers::StationAnimal& PlayRound(int wrongAnswersEach = 0, int animalIndex = 0) {
        auto& station = SolveTasksUpToStation(wrongAnswersEach);
        auto& animal = *station.currentAnimals().at(static_cast<std::size_t>(animalIndex));
        Drag(animal.gameObject(), FreeSeat()->gameObject());
        world.Seconds(0.8);
        return animal;
    }

    // Presses the score screen's continue button.
    void Continue() {
        Tap(*scoreScreen().objects->FindDeep("ContinueButton"));
        world.Frames(2);
    }

    testing_support::LogCapture log;
    testing_support::TestWorld world;

private:
    static engine::EngineConfig Config(engine::EngineConfig config) {
        config.seed = 7;
        return config;
    }
};

}  // namespace numbers_tests
