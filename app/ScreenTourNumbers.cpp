// The numbers build's screen tour (ScreenTour.h): six rounds, one game. The rounds are chosen so
// that every kind of task comes up: Easy, Medium and Hard (each harder than the last, as a
// round without mistakes makes it), then Medium and Easy on the after-reward lists (as a round
// with a few mistakes makes them), then a last round to the success station.

#include "app/ScreenTourStops.h"

#include "core/Enums.h"
#include "core/TobbuTrainHolder.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "numbers/AnimalHolder.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/Station.h"
#include "numbers/StationAnimal.h"
#include "numbers/tasks/ArrangeTask.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/Calculation.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/CountTask.h"
#include "numbers/tasks/PairsTask.h"
#include "numbers/tasks/PuzzleTask.h"

#include <array>
#include <set>
#include <string>

namespace app {
namespace {

using quarn::enums::GameDifficulty;

constexpr double kPanel = 0.6;         // a panel's fade, a screen's load
constexpr double kHandOver = 1.2;      // the menu's hand-over to the intro (0.75 s) and the story's start
constexpr double kSlides = 1.2;        // the intro's buttons slide (0.875 s)
constexpr double kMove = 1.05;         // the train's move from task to task (1 s)
constexpr double kArrival = 2.5;       // a task seen first: the move and a moment to settle
constexpr double kPatternReveal = 4;   // the pattern's six slots shown one by one (0.75 s each)
constexpr double kScore = 2.5;         // the round's end (0.75 s) and the stars
constexpr double kToSuccess = 3;       // the round's end and the drive to the success station
constexpr int kAfterRewardMistakes = 4;  // 3 to 6 wrong answers keep the level, on the after-reward lists

struct Round {
    GameDifficulty difficulty;
    bool afterReward;
};
constexpr std::array<Round, 6> kRounds{{{GameDifficulty::Easy, false},
                                        {GameDifficulty::Medium, false},
                                        {GameDifficulty::Hard, false},
                                        {GameDifficulty::Medium, true},
                                        {GameDifficulty::Easy, true},
                                        {GameDifficulty::Easy, true}}};

std::string CompareKind(const numbers::CompareTask& task) {
    using Subtype = numbers::CompareTask::Subtype;
    switch (task.task) {
        case Subtype::whichNumber: return "WhichNumberTask";
        case Subtype::mostShapes: return "MostShapesTask";
        case Subtype::whichNotNumber: return "WhichNotNumberTask";
        case Subtype::xShapes: return task.pentagonsInUse() ? "HowManyPentagonsTask" : "HowManyStarsTask";
        case Subtype::leastShapes: return "LeastShapesTask";
        case Subtype::biggestNumber: return "BiggestNumberTask";
        case Subtype::smallestNumber: return "SmallestNumberTask";
    }
    return "CompareTask";
}

// The stop's name for a task: its kind, as a child tells the tasks apart.
std::string KindOf(numbers::NumberloopBaseTask& task) {
    if (auto* compare = dynamic_cast<numbers::CompareTask*>(&task)) return CompareKind(*compare);
    if (auto* calculation = dynamic_cast<numbers::Calculation*>(&task))
        return calculation->plus ? "PlusTask" : "MinusTask";
    if (auto* arrange = dynamic_cast<numbers::ArrangeTask*>(&task))
        return arrange->isPatternTask() ? "PatternTask" : arrange->useNumbers() ? "ArrangeNumbersTask" : "ArrangeObjectsTask";
    if (dynamic_cast<numbers::CountTask*>(&task)) return "CountTask";
    if (dynamic_cast<numbers::BalloonTapTask*>(&task)) return "BalloonTapTask";
    if (dynamic_cast<numbers::PairsTask*>(&task)) return "PairsTask";
    if (dynamic_cast<numbers::PuzzleTask*>(&task)) return "PuzzleTask";
    if (auto* station = dynamic_cast<numbers::Station*>(&task)) return station->isSuccessScreen() ? "SuccessStation" : "Station";
    return "Task";
}

// The grown-ups' corner of the menu: a gate, the language menu behind it, the parents' screen
// behind another; then the menu again.
bool GrownUpScreens(TourSteps& steps) {
    if (!steps.Click("FlagButton")) return false;
    steps.advance(kPanel);
    steps.visit("Gate");
    if (!steps.PassGate()) return false;
    steps.visit("LanguageMenu");
    if (!steps.Click("LanguageMenu/Card/Close")) return false;
    if (!steps.Click("ParentsButton")) return false;
    steps.advance(kPanel);
    if (!steps.PassGate()) return false;
    steps.advance(kPanel);
    steps.visit("Parents");
    steps.engine.LoadScreen(1);
    steps.advance(kPanel);
    return true;
}

bool Intro(TourSteps& steps) {
    if (!steps.Click("PlayButton")) return false;
    steps.advance(kHandOver);
    steps.visit("Intro");
    if (!steps.Click("IntroPlayButton")) return false;
    steps.advance(kSlides);
    steps.visit("LevelChoice");
    if (!steps.Click("EasyButton")) return false;
    steps.advance(kPanel);
    return true;
}

// An animal of the station boards the train, as a drop on a free seat does.
bool Board(numbers::NumberloopGameManager& driver, numbers::Station& station) {
    auto* train = driver.trainHolder();
    if (!train || station.currentAnimals().empty() || !station.currentAnimals().front()) {
        engine::LogError("Screen tour: the station has no train or no animal");
        return false;
    }
    for (const auto& seat : train->animalHolders) {
        auto* holder = dynamic_cast<numbers::AnimalHolder*>(seat.get());
        if (!holder || !holder->Free()) continue;
        if (!holder->TrySetAnimal(station.currentAnimals().front().get())) break;
        holder->StartCoroutine(driver.EndRound());
        return true;
    }
    engine::LogError("Screen tour: no animal could board the train");
    return false;
}

// Drives the train along the round to its station, visiting each kind of task once; the
// station, the train standing there.
numbers::Station* DriveToStation(TourSteps& steps, numbers::NumberloopGameManager& driver, std::set<std::string>& seen) {
    const auto tasks = driver.taskListInUse();
    // A later round begins at the station where the last one ended, which the train leaves.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto* task = tasks[i];
        if (!task) continue;
        if (i + 1 == tasks.size()) {
            steps.advance(kArrival);
            return dynamic_cast<numbers::Station*>(task);
        }
        if (task != driver.currentTask()) continue;
        const auto kind = KindOf(*task);
        if (seen.insert(kind).second) {
            steps.advance(kArrival + (kind == "PatternTask" ? kPatternReveal : 0));
            steps.visit(kind);
        }
        // The points a task solved at the first try earns, so the score screen shows a round played well.
        driver.ChangeRoundScore(numbers::NumberloopBaseTask::POINTS, task->GetTaskType());
        driver.StartMinigameMove(false);
        steps.advance(kMove);
    }
    return nullptr;
}

void ChooseNextRound(numbers::NumberloopGameManager& driver, const Round& round) {
    if (round.afterReward) {
        driver.SetGameDifficulty(round.difficulty);
        for (int i = 0; i < kAfterRewardMistakes; ++i) driver.AddMistakeToDifficultyCounter();
    } else {
        // A round without mistakes makes the next one a level harder.
        driver.SetGameDifficulty(round.difficulty == GameDifficulty::Hard ? GameDifficulty::Medium : GameDifficulty::Easy);
    }
}

}  // namespace

bool NumbersTour(TourSteps& steps) {
    steps.engine.LoadScreen(0);
    steps.advance(kPanel);
    steps.visit("Menu");
    if (!GrownUpScreens(steps) || !Intro(steps)) return false;

    auto* driver = numbers::NumberloopGameManager::Existing();
    if (!driver || steps.engine.currentScreen() != 2) {
        engine::LogError("Screen tour: the level button did not open the game");
        return false;
    }
    std::set<std::string> seen;
    for (std::size_t r = 0; r < kRounds.size(); ++r) {
        if (r > 0) {
            ChooseNextRound(*driver, kRounds[r]);
            driver->StartNextRound();
            steps.advance(kMove);
        }
        auto* station = DriveToStation(steps, *driver, seen);
        if (!station || station != driver->currentTask()) {
            engine::LogError("Screen tour: round {} did not reach its station", r + 1);
            return false;
        }
        if (r == 0) {
            steps.visit("Station");
            if (!steps.VisitPause(kPanel)) return false;
        }
        if (!Board(*driver, *station)) return false;
        if (r + 1 == kRounds.size()) break;
        steps.advance(kScore);
        if (r == 0) steps.visit("Score");
    }
    steps.advance(kToSuccess);
    auto* success = dynamic_cast<numbers::Station*>(driver->currentTask());
    if (!success || !success->isSuccessScreen()) {
        engine::LogError("Screen tour: the train did not reach the success station");
        return false;
    }
    steps.visit("SuccessStation");
    return true;
}

}  // namespace app
