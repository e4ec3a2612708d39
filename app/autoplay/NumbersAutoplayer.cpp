/*
 * Runs the numbers game from LateUpdate, which first advances the gesture under way and reads the
 * screen once that gesture has ended. The screen then picks the handler: menu, score screen or
 * task. The handlers share readySince_, which times the pause for thought, and shownAt_, which
 * marks a score screen already reported. OnTask fills round_ when an animal is about to be dragged
 * at the station, and ReportRound prints it later, so the drag has to come before the report.
 * WatchProgress runs ahead of the handlers and can end the run.
 */
#include "app/autoplay/NumbersAutoplayer.h"

#include "app/ObjectQuery.h"
#include "app/autoplay/NumberTaskMoves.h"
#include "app/autoplay/StationMoves.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/NumberloopScoreScreen.h"
#include "numbers/Station.h"

#include <fmt/format.h>
#include <ostream>
#include <stdexcept>

namespace app {
namespace {

// std::stoi reads the leading number and ignores what follows, so "96 %" gives 96. A label without
// a leading number, or with one too large for an int, throws and gives the fallback.
int PercentFromLabel(const engine::Text* label, int fallback) {
    if (!label) return fallback;
    try {
        return std::stoi(label->text);
    } catch (const std::exception&) {
        return fallback;
    }
}

// Fractions of a second are cut off, and minutes run on past 59: 312.9 gives "5:12" and 3725 gives
// "62:05".
std::string PlayTime(double seconds) {
    const long whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void NumbersAutoplayer::Awake() {
    gestures_.emplace(engine());
    progressAt_ = engine().time();
}

void NumbersAutoplayer::LateUpdate() {
    gestures_->Step();
    if (gestures_->busy() || finished_) {
        waitingForInput_ = false;
        return;
    }
    WatchProgress();
    // WatchProgress may just have ended the run.
    if (finished_) return;
    const int screen = engine().currentScreen();
    waitingForInput_ = false;
    if (screen == 1) {
        OnMenu();
        return;
    }
    if (screen != 2) return;
    menuStep_ = 0;
    auto* driver = numbers::NumberloopGameManager::Existing();
    if (!driver) return;
    if (auto* score = driver->scoreScreen(); score && score->objects && IsShown(*score->objects)) {
        OnScoreScreen(*score);
        return;
    }
    // With no score screen in view the mark is cleared, so the next one counts as new and is
    // reported.
    shownAt_ = -1;
    if (engine().time() < nextLookAt_) return;
    nextLookAt_ = engine().time() + kLookSeconds;
    if (auto* task = driver->currentTask()) OnTask(*task);
}

bool NumbersAutoplayer::TapWhenReady(engine::GameObject* button) {
    // A button that is covered or gone loses the time it has gathered; the pause for thought
    // starts again once it can be touched.
    if (!button || !Touchable(engine(), *button)) {
        readySince_ = -1;
        return false;
    }
    if (readySince_ < 0) readySince_ = engine().time();
    if (engine().time() < readySince_ + kThinkSeconds) return false;
    readySince_ = -1;
    gestures_->Tap(*button);
    gestures_->Pause(kAfterMoveSeconds);
    return true;
}

void NumbersAutoplayer::OnMenu() {
    if (gameOver_) {
        finished_ = true;
        if (quitAtEnd) engine().Quit();
        return;
    }
    static constexpr const char* kSteps[] = {"PlayButton", "IntroPlayButton"};
    if (menuStep_ < 2) {
        // The intro's play button slides away; the level buttons are touchable once in place.
        if (TapWhenReady(Topmost(engine(), FindByPath(engine(), kSteps[menuStep_])))) ++menuStep_;
        return;
    }
    if (menuStep_ == 2 && TapWhenReady(Topmost(engine(), FindByPath(engine(), quarn::enums::ToString(difficulty) + "Button"))))
        menuStep_ = 3;
}

void NumbersAutoplayer::OnScoreScreen(numbers::NumberloopScoreScreen& screen) {
    if (shownAt_ < 0) {
        // The first look at the screen makes the report and starts the wait; later looks fall
        // through to the button.
        shownAt_ = engine().time();
        auto* driver = numbers::NumberloopGameManager::Existing();
        const int fallback = driver ? numbers::NumberloopScoreScreen::Rate(driver->RoundScore, driver->MistakeCount).percent : 0;
        ReportRound(PercentFromLabel(screen.scorePercent.get(), fallback));
        return;
    }
    if (engine().time() < shownAt_ + kStarsSeconds) return;
    for (auto* button : screen.objects->GetComponentsInChildren<engine::Button>())
        if (button->interactable && Touchable(engine(), button->gameObject())) {
            gestures_->Tap(button->gameObject());
            gestures_->Pause(kAfterMoveSeconds);
            shownAt_ = -1;
            return;
        }
}

void NumbersAutoplayer::OnTask(numbers::NumberloopBaseTask& task) {
    if (&task != task_.get()) {
        task_ = &task;
        wrongGiven_ = false;
        readySince_ = -1;
    }
    // A solved task can stay current for a while. Until kRetrySeconds have passed it gets no
    // second answer.
    if (answered_.get() == &task) {
        if (engine().time() < answeredAt_ + kRetrySeconds) return;
        answered_ = nullptr;  // the answer did not take; try again
    }
    auto* station = dynamic_cast<numbers::Station*>(&task);
    const auto moves = station ? StationMovesAt(engine(), *station, *random) : NumberMovesAt(engine(), task, *random);
    waitingForInput_ = moves.right.has_value();
    if (!moves.right) {
        readySince_ = -1;
        return;
    }
    if (readySince_ < 0) readySince_ = engine().time();
    if (engine().time() < readySince_ + kThinkSeconds) return;
    readySince_ = -1;
    // The draw comes last, so a random number is used up only when a wrong move exists and none
    // was just given. After a wrong move wrongGiven_ forces the right one next.
    if (!wrongGiven_ && moves.wrong && WantsMistake()) {
        wrongGiven_ = true;
        Perform(*gestures_, *moves.wrong, kAfterMoveSeconds);
        return;
    }
    wrongGiven_ = false;
    auto* driver = numbers::NumberloopGameManager::Existing();
    if (station && driver) {
        if (station->isSuccessScreen()) {
            // The last round may have no score screen behind it: with 6 friends on the train and 5
            // rounds reported, round 6 is reported here, before the totals.
            if (rounds_ < driver->friendsOnTrain())
                ReportRound(numbers::NumberloopScoreScreen::Rate(driver->RoundScore, driver->MistakeCount).percent);
            const auto total = numbers::NumberloopScoreScreen::Rate(driver->RoundScore, driver->MistakeCount);
            Report(out, fmt::format("Game over: {} rounds, {} points, {} mistakes, {} %, time {}", rounds_, driver->RoundScore,
                                    driver->MistakeCount, total.percent, PlayTime(engine().time() - driver->TimeAtStart)));
            gameOver_ = true;
        } else {
            if (driver->friendsOnTrain() == 0) reportedPoints_ = reportedMistakes_ = 0;  // a new game
            // The driver counts over the whole game, so the round is the difference to what was
            // reported: 120 points now and 88 reported make 32. The move's note holds the animal's
            // name.
            round_ = {quarn::enums::ToString(driver->gameDifficulty()), driver->RoundScore - reportedPoints_,
                      driver->MistakeCount - reportedMistakes_, moves.right->note};
        }
    }
    // Noted before the gesture starts. A move that leaves the task open, such as one of several,
    // is not noted, so the next look can go on at once.
    if (moves.right->solvesTask) {
        answered_ = &task;
        answeredAt_ = engine().time();
    }
    Perform(*gestures_, *moves.right, kAfterMoveSeconds);
}

void NumbersAutoplayer::ReportRound(int percent) {
    ++rounds_;
    reportedPoints_ += round_.points;
    reportedMistakes_ += round_.mistakes;
    Report(out, fmt::format("Round {}: {}, {} points, {} mistakes, {} %, animal {}", rounds_, round_.difficulty, round_.points,
                            round_.mistakes, percent, round_.animal.empty() ? "none" : round_.animal));
}

void NumbersAutoplayer::WatchProgress() {
    auto* driver = numbers::NumberloopGameManager::Existing();
    const std::tuple<int, int, int, bool, bool> now{engine().currentScreen(), driver ? driver->currentTaskIndex() : -2,
                                                    driver ? driver->friendsOnTrain() : -1, shownAt_ >= 0, gameOver_};
    // Any change in the tuple restarts the clock, and so does the menu, where the run does not
    // count as stuck.
    if (now != progress_ || engine().currentScreen() == 1) {
        progress_ = now;
        progressAt_ = engine().time();
        return;
    }
    if (engine().time() < progressAt_ + kStuckSeconds) return;
    engine::LogError("Autoplay: the game has not moved on for {} s (screen {}, task {})", kStuckSeconds,
                     engine().currentScreen(), driver ? driver->currentTaskIndex() : -1);
    // Without quitAtEnd the run goes on, and the error is logged again after another
    // kStuckSeconds.
    progressAt_ = engine().time();
    stuck_ = true;
    if (quitAtEnd) {
        finished_ = true;
        engine().Quit();
    }
}

bool NumbersAutoplayer::WantsMistake() {
    // With mistakes at 0 nothing is drawn, so the other random choices keep their sequence. The
    // draw lies below 1, so 1 makes the answer yes each time; at 0.25 a draw of 0.2 gives a
    // mistake and 0.3 does not.
    return mistakes > 0 && std::uniform_real_distribution<double>(0, 1)(*random) < mistakes;
}

}  // namespace app
