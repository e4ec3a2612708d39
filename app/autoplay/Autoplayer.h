#pragma once
// Plays the letters game as a child would, through the same input as the mouse (Gestures).
// Late in every frame (LateUpdate, so it sees what the frame's routines did):
//   screen 0        taps the difficulty button (Easy), or, after a game, ends the run
//   a task          waits until its right move can be made, thinks a moment, then makes it
//                   (TaskMoves); a share `mistakes` of the answers get a wrong move first
//   the shop        drags a gift it can afford onto the first free seat
//   score screen    reports the round, waits for the medals, presses continue
//   success screen  reports the last round, waits for every gift, reports the game, presses
//                   replay; back on screen 0 the run quits when quitAtEnd is set
// Each report is one line on `out` and in the log ("Autoplay: Round 1: ...").
// A game that stops moving (no new task, screen or gift for kStuckSeconds) is logged as an
// error and, with quitAtEnd, ends the run instead of leaving it hanging; the program then exits
// with 1 (stuck()).

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/Gestures.h"
#include "app/autoplay/TaskMoves.h"
#include "core/Enums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <tuple>

namespace letters {
class LetterloopBaseTask;
class ScoreScreen;
class SuccessScreen;
}  // namespace letters

namespace app {

class Autoplayer : public AutoplayRun {
public:
    static constexpr double kThinkSeconds = 0.3;     // from a move being possible to making it
    static constexpr double kAfterMoveSeconds = 0.4; // for its effects to show
    static constexpr double kRetrySeconds = 8;       // a solving move that changed nothing is made again
    static constexpr double kStuckSeconds = 90;
    static constexpr double kLookSeconds = 0.1;      // between two looks at the task

    // --- Configuration
    double mistakes = 0;  // 0..1
    bool quitAtEnd = false;
    quarn::enums::GameDifficulty difficulty = quarn::enums::GameDifficulty::Easy;
    std::ostream* out = nullptr;
    std::mt19937_64* random = nullptr;  // the autoplayer's own generator (Autoplay.h)

    // --- What it has done, for tests and the benchmark
    int roundsReported() const override { return rounds_; }
    bool gameOver() const override { return gameOver_; }
    // The game stopped moving at some point of the run.
    bool stuck() const override { return stuck_; }
    // A task waits for the move the autoplayer is about to make (as of its last look).
    bool waitingForInput() const override { return waitingForInput_; }

    void Awake() override;
    // Late in the frame, so it sees what this frame's routines did (a score screen just shown).
    void LateUpdate() override;

private:
    struct Round {
        std::string difficulty;
        int points = 0;
        int mistakes = 0;
        std::string gift;
    };

    void OnMenu();
    void OnScoreScreen(engine::GameObject& content);
    void OnSuccessScreen(engine::GameObject& content, letters::SuccessScreen& success);
    void OnTask(letters::LetterloopBaseTask& task);
    // Taps the first touchable button of the content; false when there is none yet.
    bool PressButtonIn(engine::GameObject& content);
    void ReportRound(int percent);
    void WatchProgress();
    bool WantsMistake();

    std::optional<Gestures> gestures_;  // made in Awake, once the engine is known
    double shownAt_ = -1;          // when the score or success screen appeared
    double readySince_ = -1;       // when the current move became possible
    double nextLookAt_ = 0;
    engine::Ref<letters::ScoreScreen> scoreScreen_;
    engine::Ref<letters::SuccessScreen> successScreen_;
    engine::Ref<letters::LetterloopBaseTask> task_;      // the task being played
    engine::Ref<letters::LetterloopBaseTask> answered_;  // solved, waiting for the train
    double answeredAt_ = 0;
    bool wrongGiven_ = false;      // the planned mistake of this answer was made
    bool menuTapped_ = false;     // a difficulty was chosen on this visit of the menu
    bool gameOver_ = false;
    bool stuck_ = false;
    bool finished_ = false;
    bool waitingForInput_ = false;
    Round round_;
    int rounds_ = 0;
    int totalPoints_ = 0;
    int totalMistakes_ = 0;
    std::tuple<int, int, int, bool, bool> progress_{};
    double progressAt_ = 0;
};

}  // namespace app
