// The letters build's screen tour (ScreenTour.h).

#include "app/ScreenTourStops.h"

#include "core/Enums.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "letters/GameManager.h"
#include "letters/GiftHolder.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/Shop.h"
#include "letters/ShopItem.h"
#include "letters/SuccessScreen.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace app {
namespace {

using quarn::enums::GameDifficulty;

constexpr double kArrival = 1.6;      // the train's move (1 s) and a moment to settle
constexpr double kShopOpening = 3.5;  // window slide and the first hint
constexpr double kPanel = 0.6;        // a panel's fade
constexpr double kScore = 2.5;        // the round's end (0.75 s) and the medals
constexpr double kTrophy = 7.5;       // the success screen's trophy view

struct Round {
    GameDifficulty difficulty;
    bool phonic;
};

// At the shop of the first round: the pause menu, the round's score, then the six gifts on the
// train and the success screen.
bool EndGame(TourSteps& steps) {
    auto* shop = steps.engine.FindObjectOfType<letters::Shop>();
    auto* success = steps.engine.FindObjectOfType<letters::SuccessScreen>();
    auto* driver = letters::GameManager::Instance();
    std::vector<letters::GiftHolder*> seats;
    for (int i = 1; i <= 6; ++i)
        if (auto* seat = steps.engine.Find(fmt::format("GiftSeat{}", i)))
            if (auto* holder = seat->GetComponent<letters::GiftHolder>()) seats.push_back(holder);
    if (!shop || !success || !driver || seats.size() != 6 || shop->shopItems.size() < 6) {
        engine::LogError("Screen tour: the game screen lacks its shop, gift seats or success screen");
        return false;
    }
    if (!steps.VisitPause(kPanel)) return false;

    // Each gift is paid with money a child would have earned for it, so no screen shows a debt.
    const auto give = [&](std::size_t seat) {
        driver->ChangeMoneyAmount(shop->shopItems[seat]->Price());
        seats[seat]->TrySetGift(shop->shopItems[seat].get());
    };
    give(0);
    seats[0]->StartCoroutine(driver->EndRound());
    steps.advance(kScore);
    steps.visit("Score");

    for (std::size_t i = 1; i < seats.size(); ++i) give(i);
    success->ChangeActiveState(true);
    steps.advance(1);
    steps.visit("SuccessTrophy");
    steps.advance(kTrophy + 6 * 1.6 + 1);
    steps.visit("SuccessGifts");
    return true;
}

// The parents' page behind its gate, then the menu again.
bool ParentsPage(TourSteps& steps) {
    if (!steps.Click("ParentsCanvas/ParentsButton")) return false;
    steps.advance(kPanel);
    steps.visit("Gate");
    if (!steps.PassGate()) return false;
    steps.visit("Parents");
    steps.engine.LoadScreen(0);
    steps.advance(0.5);
    return true;
}

}  // namespace

bool LettersTour(TourSteps& steps) {
    steps.engine.LoadScreen(0);
    steps.advance(0.5);
    steps.visit("Menu");
    if (!ParentsPage(steps)) return false;

    const auto& language = steps.engine.config().language;
    std::vector<Round> rounds{{GameDifficulty::Easy, false}, {GameDifficulty::Hard, false}};
    if (language == "EN" || language == "FI") rounds.push_back({GameDifficulty::Medium, true});
    std::set<std::string> seen;
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        auto* driver = letters::GameManager::Instance();
        if (!driver) return false;
        if (driver->phonicMode() != rounds[r].phonic) driver->TogglePhonicMode();
        driver->StartGame(rounds[r].difficulty);
        steps.advance(0.1);
        const auto tasks = driver->taskListInUse();
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            steps.advance(kArrival);
            if (!tasks[i]) continue;
            const auto taskType = tasks[i]->GetTaskType();
            auto type = quarn::enums::ToString(taskType);
            if (taskType == quarn::enums::LetterloopTaskType::Shop) steps.advance(kShopOpening);
            // A task reads and speaks otherwise in phonic mode; the shop is the same.
            if (rounds[r].phonic && taskType != quarn::enums::LetterloopTaskType::Shop && !type.starts_with("Phonic"))
                type = "Phonic" + type;
            if (seen.insert(type).second) steps.visit(type);
            if (i + 1 < tasks.size()) driver->StartMinigameMove();
        }
        if (r == 0 && !EndGame(steps)) return false;
        driver->RestartGame();
        steps.advance(0.5);
    }
    return true;
}

}  // namespace app
