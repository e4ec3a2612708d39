/*
 * Plays a whole letters game from LateUpdate. Each frame first advances the queued gestures, and
 * only once the queue is empty does it look at the game and hand over to the menu, a panel or the
 * current task. Those handlers queue taps and drags that later frames play out. They share two
 * timers, where -1 means not running: readySince_ delays a move that has become possible, and
 * shownAt_ makes sure a panel is reported once. WatchProgress runs beside them and notices a game
 * that stands still.
 */
#include "app/autoplay/Autoplayer.h"

#include "app/ObjectQuery.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "letters/GameManager.h"
#include "letters/LetterloopBaseTask.h"
#include "letters/MoneyHolder.h"
#include "letters/ScoreScreen.h"
#include "letters/Shop.h"
#include "letters/SuccessScreen.h"

#include <fmt/format.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace app {
namespace {

constexpr double kMedalsSeconds = 2.5;  // three medals 0.5 s apart, and a look at them
constexpr double kLastGiftSeconds = 1;  // a look at the sixth gift before replay

int PercentFromLabel(const engine::Text* label, int fallback) {
    if (!label) return fallback;
    try {
        // stoi reads the leading number and ignores the rest, so "85 %" gives 85. Text that
        // doesn't start with a number, or one too large for an int, throws and yields the
        // fallback.
        return std::stoi(label->text);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

void Autoplayer::Awake() {
    gestures_.emplace(engine());
    // The stuck timer counts from here, not from engine time zero.
    progressAt_ = engine().time();
}

void Autoplayer::LateUpdate() {
    gestures_->Step();
    if (gestures_->busy() || finished_) {
        waitingForInput_ = false;
        return;
    }
    WatchProgress();
    // WatchProgress may just have ended the run, and nothing more may be queued then.
    if (finished_) return;

    if (engine().currentScreen() == 0) {
        waitingForInput_ = false;
        OnMenu();
        return;
    }
    // Seeing any screen other than 0 re-arms the menu tap for the next visit.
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
        OnScoreScreen(*scoreScreen_->objects);
        return;
    }
    // Neither panel is showing, so the next one to appear counts as new and gets its own report.
    shownAt_ = -1;
    // A child looks at the task now and then, not at every frame.
    if (engine().time() < nextLookAt_) return;
    // Between looks waitingForInput_ keeps the value of the last look.
    nextLookAt_ = engine().time() + kLookSeconds;
    auto* driver = letters::GameManager::Existing();
    if (auto* task = driver ? driver->currentTask() : nullptr) OnTask(*task);
}

void Autoplayer::OnMenu() {
    // Back on the menu after the final report, so the run ends instead of starting another game.
    if (gameOver_) {
        finished_ = true;
        if (quitAtEnd) engine().Quit();
        return;
    }
    if (menuTapped_) return;  // the game screen is on its way
    const auto name = quarn::enums::ToString(difficulty) + "Button";
    auto* button = Topmost(engine(), FindByPath(engine(), name));
    if (!button || !Touchable(engine(), *button)) return;
    if (readySince_ < 0) readySince_ = engine().time();
    if (engine().time() < readySince_ + kThinkSeconds) return;
    readySince_ = -1;
    menuTapped_ = true;
    gestures_->Tap(*button);
}

void Autoplayer::OnScoreScreen(engine::GameObject& content) {
    auto* score = scoreScreen_.get();
    if (shownAt_ < 0) {
        shownAt_ = engine().time();
        // The label's figure is preferred; the rate worked out from the round's own counts is used
        // only when the label can't be read.
        ReportRound(PercentFromLabel(score->scorePercent.get(), letters::ScoreScreen::Rate(round_.points, round_.mistakes).percent));
        return;
    }
    // With the panel first seen at 40 s, the press comes at 42.5 s at the earliest. If no button
    // is touchable yet, shownAt_ stays set, so later frames try again without reporting twice.
    if (engine().time() >= shownAt_ + kMedalsSeconds && PressButtonIn(content)) shownAt_ = -1;
}

void Autoplayer::OnSuccessScreen(engine::GameObject& content, letters::SuccessScreen& success) {
    if (shownAt_ < 0) {
        shownAt_ = engine().time();
        ReportRound(letters::ScoreScreen::Rate(round_.points, round_.mistakes).percent);
        return;
    }
    // The panel can still be showing after the replay tap; this keeps the game from being reported
    // again.
    if (gameOver_) return;
    // Every gift handed over, and a moment to look at the last one.
    for (const auto& gift : success.gifts)
        if (gift && !IsShown(gift->gameObject())) {
            // A gift still hidden restarts the wait, so the second counts from when all are shown.
            readySince_ = -1;
            return;
        }
    if (readySince_ < 0) readySince_ = engine().time();
    if (engine().time() < readySince_ + kLastGiftSeconds) return;
    // Rated from the summed points and mistakes, not as an average of the round percentages.
    const auto total = letters::ScoreScreen::Rate(totalPoints_, totalMistakes_);
    auto* driver = letters::GameManager::Existing();
    const int money = driver && driver->scoreHolder() ? driver->scoreHolder()->Money() : 0;
    const auto* time = success.timeLabel.get();
    if (!PressButtonIn(content)) return;
    readySince_ = -1;
    Report(out, fmt::format("Game over: {} rounds, {} points, {} mistakes, {} %, money {}, time {}", rounds_, totalPoints_,
                            totalMistakes_, total.percent, money, time ? time->text : "?"));
    gameOver_ = true;
}

void Autoplayer::OnTask(letters::LetterloopBaseTask& task) {
    if (&task != task_.get()) {
        task_ = &task;
        wrongGiven_ = false;
        readySince_ = -1;
    }
    // After a solving move the same task is left alone for 8 s. A new task doesn't match answered_
    // and is played without that wait.
    if (answered_.get() == &task) {
        waitingForInput_ = false;
        if (engine().time() < answeredAt_ + kRetrySeconds) return;
        answered_ = nullptr;  // the answer did not take; try again
    }
    const auto moves = MovesAt(engine(), task, *random);
    waitingForInput_ = moves.right.has_value();
    if (!moves.right) {
        // The move went away before it was made, so the thinking time starts afresh when it
        // returns.
        readySince_ = -1;
        return;
    }
    if (readySince_ < 0) readySince_ = engine().time();
    if (engine().time() < readySince_ + kThinkSeconds) return;
    readySince_ = -1;
    // The chance is drawn once for each right move, just before it. With mistakes at 0.25, about
    // one in four right moves that have a wrong alternative is preceded by it. wrongGiven_ then
    // lets the next move through without a second draw.
    if (!wrongGiven_ && moves.wrong && WantsMistake()) {
        wrongGiven_ = true;
        Perform(*gestures_, *moves.wrong, kAfterMoveSeconds);
        return;
    }
    wrongGiven_ = false;
    if (dynamic_cast<letters::Shop*>(&task)) {
        auto* driver = letters::GameManager::Existing();
        // Copied before the gift is dragged, because ReportRound works from this copy and not from
        // the driver's live counters.
        round_ = {quarn::enums::ToString(driver->gameDifficulty()), driver->RoundScore, driver->MistakeCount,
                  moves.right->note};
    }
    // A move that doesn't solve the task leaves answered_ alone, so the next one can follow after
    // the usual thinking time.
    if (moves.right->solvesTask) {
        answered_ = &task;
        answeredAt_ = engine().time();
    }
    Perform(*gestures_, *moves.right, kAfterMoveSeconds);
}

bool Autoplayer::PressButtonIn(engine::GameObject& content) {
    for (auto* button : content.GetComponentsInChildren<engine::Button>())
        if (button->interactable && Touchable(engine(), button->gameObject())) {
            gestures_->Tap(button->gameObject());
            gestures_->Pause(kAfterMoveSeconds);
            return true;
        }
    return false;
}

void Autoplayer::ReportRound(int percent) {
    ++rounds_;
    // The round is added to the game totals here, so calling this twice for one round would count
    // it twice.
    totalPoints_ += round_.points;
    totalMistakes_ += round_.mistakes;
    Report(out, fmt::format("Round {}: {}, {} points, {} mistakes, {} %, gift {}", rounds_, round_.difficulty, round_.points,
                            round_.mistakes, percent, round_.gift.empty() ? "none" : round_.gift));
}

void Autoplayer::WatchProgress() {
    auto* driver = letters::GameManager::Existing();
    // Any change in this tuple counts as progress. The panel and game-over flags are included
    // because the task index may stay the same while those screens run.
    const std::tuple<int, int, int, bool, bool> now{engine().currentScreen(), driver ? driver->currentTaskIndex() : -2,
                                                    driver ? driver->heldGifts() : -1, shownAt_ >= 0, gameOver_};
    if (now != progress_) {
        progress_ = now;
        progressAt_ = engine().time();
        return;
    }
    if (engine().time() < progressAt_ + kStuckSeconds) return;
    auto* task = driver ? driver->currentTask() : nullptr;
    engine::LogError("Autoplay: the game has not moved on for {} s (screen {}, task {} {})", kStuckSeconds,
                     engine().currentScreen(), driver ? driver->currentTaskIndex() : -1,
                     task ? quarn::enums::ToString(task->GetTaskType()) : "none");
    // Restarting the timer spaces the errors at least 90 s apart when the run is allowed to go on;
    // stuck_ stays true even if the game recovers.
    progressAt_ = engine().time();
    stuck_ = true;
    if (quitAtEnd) {
        finished_ = true;
        engine().Quit();
    }
}

bool Autoplayer::WantsMistake() {
    // The draw lies in [0, 1), so a share of 1 always errs; a share of 0 takes nothing from the
    // generator.
    return mistakes > 0 && std::uniform_real_distribution<double>(0, 1)(*random) < mistakes;
}

}  // namespace app
