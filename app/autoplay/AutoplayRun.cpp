/*
 * Drives a game through gestures, one decision at a time, at the end of each frame. LateUpdate
 * first advances the running gesture; only when none is busy does it check for a stuck game and
 * let the subclass's PlayFrame choose the next move through the shared steps. Those steps share a
 * few timestamps in engine time, where a negative value means not started. Awake must run before
 * LateUpdate, since it creates the gestures.
 */
#include "app/autoplay/AutoplayRun.h"

#include "app/ObjectQuery.h"
#include "core/BaseTask.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <ostream>
#include <stdexcept>

namespace app {

int PercentFromLabel(const engine::Text* label, int fallback) {
    if (!label) return fallback;
    try {
        // Reads the leading integer, so "12.5%" gives 12. Text with no number in front, or one too
        // large for int, throws and yields the fallback.
        return std::stoi(label->text);
    } catch (const std::exception&) {
        return fallback;
    }
}

void AutoplayRun::Awake() {
    gestures_.emplace(engine());
    progressAt_ = engine().time();
}

void AutoplayRun::LateUpdate() {
    gestures_->Step();
    if (gestures_->busy() || finished_) {
        waitingForInput_ = false;
        return;
    }
    WatchProgress();
    // WatchProgress may just have ended the run, in which case no further move is made.
    if (finished_) return;
    PlayFrame();
}

bool AutoplayRun::AtMenuAfterGame() {
    if (!gameOver_) return true;
    // Checked only after a finished game, so even with games at 0 one game is played.
    if (gamesPlayed_ >= games) {
        finished_ = true;
        if (quitAtEnd) engine().Quit();
        return false;
    }
    // Replay led back here: the next game begins.
    gameOver_ = false;
    gameRounds_ = gamePoints_ = gameMistakes_ = 0;
    round_ = {};
    shownAt_ = -1;
    OnNewGame();
    return true;
}

bool AutoplayRun::ReadyFor(double seconds) {
    // The first call starts the clock and later ones leave it alone, so this has to be asked again
    // frame after frame until it turns true.
    if (readySince_ < 0) readySince_ = engine().time();
    return engine().time() >= readySince_ + seconds;
}

bool AutoplayRun::Thought() {
    if (!ReadyFor(kThinkSeconds)) return false;
    // Cleared so the next move gets its own pause: a move possible from 10.0 s is made at about
    // 10.3 s, and the one after starts counting anew.
    readySince_ = -1;
    return true;
}

bool AutoplayRun::TimeToLook() {
    if (engine().time() < nextLookAt_) return false;
    nextLookAt_ = engine().time() + kLookSeconds;
    return true;
}

bool AutoplayRun::TapWhenReady(engine::GameObject* button) {
    if (!button || !Touchable(engine(), *button)) {
        // A button covered or gone for a moment loses its waiting time, so the tap follows an
        // unbroken touchable stretch.
        NotReady();
        return false;
    }
    if (!Thought()) return false;
    gestures_->Tap(*button);
    gestures_->Pause(kAfterMoveSeconds);
    return true;
}

bool AutoplayRun::PressButtonIn(engine::GameObject& content) {
    for (auto* button : content.GetComponentsInChildren<engine::Button>())
        if (button->interactable && Touchable(engine(), button->gameObject())) {
            gestures_->Tap(button->gameObject());
            gestures_->Pause(kAfterMoveSeconds);
            return true;
        }
    // Nothing was tapped and no pause was set, so the caller can simply ask again next frame.
    return false;
}

void AutoplayRun::PlayTask(core::BaseTask& task) {
    // A new task drops the planned mistake and thinking time left over from the last one.
    if (&task != task_.get()) {
        task_ = &task;
        wrongGiven_ = false;
        readySince_ = -1;
    }
    if (answered_ == &task) {
        waitingForInput_ = false;
        // After a solving move at 20 s the task is left alone until 28 s, so a slow reaction is
        // not answered twice.
        if (engine().time() < answeredAt_ + kRetrySeconds) return;
        answered_ = nullptr;  // the answer did not take; try again
    }
    const auto moves = MovesAt(task);
    waitingForInput_ = moves.right.has_value();
    if (!moves.right) {
        readySince_ = -1;
        return;
    }
    if (!Thought()) return;
    // The flag makes the next move the right one, so two planned mistakes never follow each other
    // within one answer. No random number is drawn when there is no wrong move to make.
    if (!wrongGiven_ && moves.wrong && WantsMistake()) {
        wrongGiven_ = true;
        Perform(*moves.wrong);
        return;
    }
    wrongGiven_ = false;
    // Runs before the move, while the task is still unsolved; a retry after kRetrySeconds passes
    // through here again.
    BeforeRightMove(task, *moves.right);
    if (moves.right->solvesTask) {
        answered_ = &task;
        answeredAt_ = engine().time();
    }
    Perform(*moves.right);
}

void AutoplayRun::OnRoundEndScreen(engine::GameObject& content, const engine::Text* percentLabel, int fallbackPercent,
                                   double lookSeconds) {
    // The first call only stamps the time and reports, so the round is counted once however many
    // frames the screen stays up. The stamp is cleared when the button is pressed, ready for the
    // next screen.
    if (shownAt_ < 0) {
        shownAt_ = engine().time();
        ReportRound(PercentFromLabel(percentLabel, fallbackPercent));
        return;
    }
    if (engine().time() >= shownAt_ + lookSeconds && PressButtonIn(content)) shownAt_ = -1;
}

void AutoplayRun::Perform(const Move& move) {
    // A move without its first object does nothing, not even the pause.
    if (!move.first) return;
    switch (move.kind) {
        case Move::Kind::Tap: gestures_->Tap(*move.first); break;
        case Move::Kind::Drag:
            if (move.second) gestures_->Drag(*move.first, *move.second);
            break;
        case Move::Kind::Pair:
            gestures_->Tap(*move.first);
            gestures_->Pause(0.5);
            if (move.second) gestures_->Tap(*move.second);
            break;
    }
    gestures_->Pause(kAfterMoveSeconds);
}

void AutoplayRun::ReportRound(int percent) {
    ++gameRounds_;
    ++roundsReported_;
    gamePoints_ += round_.points;
    gameMistakes_ += round_.mistakes;
    Report(fmt::format("Round {}: {}, {} points, {} mistakes, {} %, {} {}", gameRounds_, round_.difficulty, round_.points,
                       round_.mistakes, percent, prizeWord(), round_.prize.empty() ? "none" : round_.prize));
}

// The details follow the percent sign directly, so they must bring their own separator.
void AutoplayRun::ReportGame(int points, int mistakeCount, int percent, const std::string& details) {
    Report(fmt::format("Game over: {} rounds, {} points, {} mistakes, {} %{}", gameRounds_, points, mistakeCount, percent,
                       details));
    gameOver_ = true;
    ++gamesPlayed_;
}

void AutoplayRun::Report(const std::string& line) {
    if (out) *out << line << std::endl;
    // Shown on standard output already: the terminal shows it once, the log keeps it.
    engine::Log::Write(engine::LogKind::Message, "Autoplay: " + line, /*echo=*/out == nullptr);
}

void AutoplayRun::WatchProgress() {
    auto now = Progress();
    // These two come from the base class's own state, so subclasses need not fill them in
    // Progress.
    now.endScreenShown = shownAt_ >= 0;
    now.gameOver = gameOver_;
    if (now != progress_ || WaitsByItself(now.screen)) {
        progress_ = now;
        progressAt_ = engine().time();
        return;
    }
    if (engine().time() < progressAt_ + kStuckSeconds) return;
    engine::LogError("Autoplay: the game has not moved on for {} s ({})", kStuckSeconds, Whereabouts());
    // Restarting the clock limits the error to one per kStuckSeconds when the run goes on; stuck_
    // stays set even if the game recovers.
    progressAt_ = engine().time();
    stuck_ = true;
    if (quitAtEnd) {
        finished_ = true;
        engine().Quit();
    }
}

bool AutoplayRun::WantsMistake() {
    // With mistakes at 0 the test stops early, so no number is drawn and random may be null;
    // otherwise it must be set.
    return mistakes > 0 && std::uniform_real_distribution<double>(0, 1)(*random) < mistakes;
}

}  // namespace app
