/*
 * Steers one frame of the numbers game by screen number: screen 1 is walked through button by
 * button, screen 2 is either the score panel or a task, and other screens are left alone. The
 * driver's RoundScore and MistakeCount are treated as running totals, so a round's own figures are
 * their difference from gamePoints_ and gameMistakes_. The end of the game is reported from the
 * station's replay tap, which counts as a right move and so passes through BeforeRightMove.
 */
#include "app/autoplay/NumbersAutoplayer.h"

#include "app/ObjectQuery.h"
#include "app/autoplay/NumberTaskMoves.h"
#include "app/autoplay/StationMoves.h"
#include "engine/scene/Engine.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/NumberloopScoreScreen.h"
#include "numbers/Station.h"

#include <fmt/format.h>

namespace app {
namespace {

std::string PlayTime(double seconds) {
    // The fraction is cut off, not rounded: 312.9 seconds become 312, shown as 5:12.
    const long whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void NumbersAutoplayer::PlayFrame() {
    const int screen = engine().currentScreen();
    waitingForInput_ = false;
    if (screen == 1) {
        OnMenu();
        return;
    }
    if (screen != 2) return;
    // Back to the first menu step, so that the next visit starts again at the play button.
    menuStep_ = 0;
    auto* driver = numbers::NumberloopGameManager::Existing();
    if (!driver) return;
    if (auto* score = driver->scoreScreen(); score && score->objects && IsShown(*score->objects)) {
        OnRoundEndScreen(*score->objects, score->scorePercent.get(),
                         numbers::NumberloopScoreScreen::Rate(driver->RoundScore, driver->MistakeCount).percent, kStarsSeconds);
        return;
    }
    shownAt_ = -1;
    if (!TimeToLook()) return;
    if (auto* task = driver->currentTask()) PlayTask(*task);
}

void NumbersAutoplayer::OnMenu() {
    if (!AtMenuAfterGame()) return;
    static constexpr const char* kSteps[] = {"PlayButton", "IntroPlayButton"};
    // The step only advances when the tap was made; until then the same button is looked up again
    // each frame.
    if (menuStep_ < 2) {
        // The intro's play button slides away; the level buttons are touchable once in place.
        if (TapWhenReady(Topmost(engine(), FindByPath(engine(), kSteps[menuStep_])))) ++menuStep_;
        return;
    }
    if (menuStep_ == 2 && TapWhenReady(Topmost(engine(), FindByPath(engine(), quarn::enums::ToString(difficulty) + "Button"))))
        menuStep_ = 3;
}

TaskMoves NumbersAutoplayer::MovesAt(core::BaseTask& task) {
    auto& numberTask = static_cast<numbers::NumberloopBaseTask&>(task);
    // The station has to be picked out here, since NumberMovesAt has no moves for it.
    if (auto* station = dynamic_cast<numbers::Station*>(&numberTask)) return StationMovesAt(engine(), *station, *random);
    return NumberMovesAt(engine(), numberTask, *random);
}

// The station ends a round: its animal is the round's; the success station ends the game.
void NumbersAutoplayer::BeforeRightMove(core::BaseTask& task, const Move& move) {
    auto* station = dynamic_cast<numbers::Station*>(&task);
    auto* driver = numbers::NumberloopGameManager::Existing();
    if (!station || !driver) return;
    if (station->isSuccessScreen()) {
        // The last round may not have been reported yet: with 5 rounds reported and 6 friends on
        // the train it is reported now, with 6 and 6 it is skipped.
        if (gameRounds_ < driver->friendsOnTrain())
            ReportRound(numbers::NumberloopScoreScreen::Rate(driver->RoundScore, driver->MistakeCount).percent);
        const auto total = numbers::NumberloopScoreScreen::Rate(driver->RoundScore, driver->MistakeCount);
        ReportGame(driver->RoundScore, driver->MistakeCount, total.percent,
                   fmt::format(", time {}", PlayTime(engine().time() - driver->TimeAtStart)));
        return;
    }
    if (driver->friendsOnTrain() == 0) gamePoints_ = gameMistakes_ = 0;  // a new game (home from the pause menu)
    // With 44 points already in gamePoints_, a RoundScore of 132 gives this round 88.
    round_ = {quarn::enums::ToString(driver->gameDifficulty()), driver->RoundScore - gamePoints_,
              driver->MistakeCount - gameMistakes_, move.note};
}

GameProgress NumbersAutoplayer::Progress() const {
    auto* driver = numbers::NumberloopGameManager::Existing();
    GameProgress now;
    now.screen = engine().currentScreen();
    if (driver) {
        now.taskIndex = driver->currentTaskIndex();
        now.onTrain = driver->friendsOnTrain();
    }
    return now;
}

std::string NumbersAutoplayer::Whereabouts() const {
    auto* driver = numbers::NumberloopGameManager::Existing();
    return fmt::format("screen {}, task {}", engine().currentScreen(), driver ? driver->currentTaskIndex() : -1);
}

}  // namespace app
