/*
 * Plays one frame of the letters game by looking at what is shown: the menu first, then the
 * success panel, then the score panel, and a running task only when none of these is up. Moves at
 * a task are worked out by the free function MovesAt and carried out by the base class. round_
 * links the steps: it is filled before the shop's right move and read again when a panel comes up,
 * so the shop has to come before either panel.
 */
#include "app/autoplay/Autoplayer.h"

#include "app/ObjectQuery.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "letters/GameManager.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/MoneyHolder.h"
#include "letters/ScoreScreen.h"
#include "letters/Shop.h"
#include "letters/SuccessScreen.h"

#include <fmt/format.h>

namespace app {
namespace {

constexpr double kMedalsSeconds = 2.5;  // three medals 0.5 s apart, and a look at them
constexpr double kLastGiftSeconds = 1;  // a look at the sixth gift before replay

}  // namespace

void Autoplayer::PlayFrame() {
    if (engine().currentScreen() == 0) {
        waitingForInput_ = false;
        OnMenu();
        return;
    }
    // Cleared on every other screen, so that the next visit to the menu can tap a difficulty
    // again.
    menuTapped_ = false;
    // The game screen's two panels, found once per game screen.
    if (!successScreen_) successScreen_ = engine().FindObjectOfType<letters::SuccessScreen>(true);
    if (!scoreScreen_) scoreScreen_ = engine().FindObjectOfType<letters::ScoreScreen>(true);
    if (successScreen_ && successScreen_->objects && IsShown(*successScreen_->objects)) {
        waitingForInput_ = false;
        OnSuccessScreen(*successScreen_->objects, *successScreen_);
        return;
    }
    if (scoreScreen_ && scoreScreen_->objects && IsShown(*scoreScreen_->objects)) {
        waitingForInput_ = false;
        OnRoundEndScreen(*scoreScreen_->objects, scoreScreen_->scorePercent.get(),
                         letters::ScoreScreen::Rate(round_.points, round_.mistakes).percent, kMedalsSeconds);
        return;
    }
    // No panel is up: the negative time makes the next success panel count as new, so its round is
    // reported.
    shownAt_ = -1;
    if (!TimeToLook()) return;
    auto* driver = letters::GameManager::Existing();
    if (auto* task = driver ? driver->currentTask() : nullptr) PlayTask(*task);
}

void Autoplayer::OnMenu() {
    if (!AtMenuAfterGame()) return;
    if (menuTapped_) return;  // the game screen is on its way
    auto* button = Topmost(engine(), FindByPath(engine(), quarn::enums::ToString(difficulty) + "Button"));
    // Thought() is asked last, only once the button exists and can be touched.
    if (!button || !Touchable(engine(), *button) || !Thought()) return;
    menuTapped_ = true;
    gestures().Tap(*button);
}

// Runs over several frames. The first stamps shownAt_ and reports the last round; later ones
// return early until every gift is shown and the look is over, then press replay and report the
// game.
void Autoplayer::OnSuccessScreen(engine::GameObject& content, letters::SuccessScreen& success) {
    if (shownAt_ < 0) {
        shownAt_ = engine().time();
        ReportRound(letters::ScoreScreen::Rate(round_.points, round_.mistakes).percent);
        return;
    }
    if (gameOver()) return;  // replay pressed; the menu is on its way
    // Every gift handed over, and a moment to look at the last one.
    for (const auto& gift : success.gifts)
        if (gift && !IsShown(gift->gameObject())) {
            NotReady();
            return;
        }
    if (!ReadyFor(kLastGiftSeconds)) return;
    const auto total = letters::ScoreScreen::Rate(gamePoints_, gameMistakes_);
    auto* driver = letters::GameManager::Existing();
    const int money = driver && driver->scoreHolder() ? driver->scoreHolder()->Money() : 0;
    const auto* time = success.timeLabel.get();
    // A failed press returns before the report, so the next frame can try again without reporting
    // the game twice.
    if (!PressButtonIn(content)) return;
    NotReady();
    ReportGame(gamePoints_, gameMistakes_, total.percent, fmt::format(", money {}, time {}", money, time ? time->text : "?"));
}

TaskMoves Autoplayer::MovesAt(core::BaseTask& task) {
    // The app:: is needed because this member hides the free function of the same name. The cast
    // is unchecked: only letters tasks may be passed in.
    return app::MovesAt(engine(), static_cast<letters::LetterloopBaseTask&>(task), *random);
}

void Autoplayer::BeforeRightMove(core::BaseTask& task, const Move& move) {
    if (!dynamic_cast<letters::Shop*>(&task)) return;
    auto* driver = letters::GameManager::Existing();
    // Filled in the order difficulty, points, mistakes, gift; the note is text such as Car (15).
    round_ = {quarn::enums::ToString(driver->gameDifficulty()), driver->RoundScore, driver->MistakeCount, move.note};
}

GameProgress Autoplayer::Progress() const {
    auto* driver = letters::GameManager::Existing();
    GameProgress now;
    now.screen = engine().currentScreen();
    if (driver) {
        now.taskIndex = driver->currentTaskIndex();
        now.onTrain = driver->heldGifts();
    }
    return now;
}

std::string Autoplayer::Whereabouts() const {
    auto* driver = letters::GameManager::Existing();
    auto* task = driver ? driver->currentTask() : nullptr;
    return fmt::format("screen {}, task {} {}", engine().currentScreen(), driver ? driver->currentTaskIndex() : -1,
                       task ? quarn::enums::ToString(task->GetTaskType()) : "none");
}

}  // namespace app
