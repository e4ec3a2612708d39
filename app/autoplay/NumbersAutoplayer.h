#pragma once
// Plays the numbers game as a child would, through the same input as the mouse (Gestures).
// Late in every frame:
//   screen 1        taps the menu's "PlayButton", then the intro's "IntroPlayButton", then the
//                   level button (Easy); after a game, ends the run
//   a task          waits until its right move can be made (NumberTaskMoves.h), thinks a moment,
//                   then makes it; a share `mistakes` of the answers get a wrong move first
//   the station     drags a waiting animal onto the first free seat of the train (StationMoves.h)
//   score screen    reports the round, waits for the stars, presses continue
//   success station reports the last round and the game, presses replay
// Each report is one line on `out` and in the log ("Autoplay: Round 1: ..."):
//   Round 2: Medium, 88 points, 3 mistakes, 96 %, animal Zebra
//   Game over: 6 rounds, 264 points, 3 mistakes, 98 %, time 5:12
// Points and counted mistakes are the round's; the percentage is the score screen's, which
// counts the whole game so far (for round 6 the same rating computed). A game that stops moving
// for kStuckSeconds (a task that offers no move) is logged as an error and, with quitAtEnd, ends
// the run (stuck()).

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/Gestures.h"
#include "app/autoplay/TaskMoves.h"
#include "core/Enums.h"
#include "engine/Ref.h"

#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <tuple>

namespace numbers {
class NumberloopBaseTask;
class NumberloopScoreScreen;
}  // namespace numbers

namespace app {

class NumbersAutoplayer : public AutoplayRun {
public:
    static constexpr double kThinkSeconds = 0.3;
    static constexpr double kAfterMoveSeconds = 0.4;
    static constexpr double kRetrySeconds = 8;
    static constexpr double kStuckSeconds = 90;
    static constexpr double kLookSeconds = 0.1;
    static constexpr double kStarsSeconds = 2;  // three stars 0.5 s apart, and a look at them

    // --- Configuration
    double mistakes = 0;  // 0..1
    bool quitAtEnd = false;
    quarn::enums::GameDifficulty difficulty = quarn::enums::GameDifficulty::Easy;
    std::ostream* out = nullptr;
    std::mt19937_64* random = nullptr;

    // --- AutoplayRun
    int roundsReported() const override { return rounds_; }
    bool gameOver() const override { return gameOver_; }
    bool stuck() const override { return stuck_; }
    bool waitingForInput() const override { return waitingForInput_; }

    void Awake() override;
    void LateUpdate() override;

private:
    struct Round {
        std::string difficulty;
        int points = 0;
        int mistakes = 0;
        std::string animal;
    };

    void OnMenu();
    bool TapWhenReady(engine::GameObject* button);
    void OnScoreScreen(numbers::NumberloopScoreScreen& screen);
    void OnTask(numbers::NumberloopBaseTask& task);
    void ReportRound(int percent);
    void WatchProgress();
    bool WantsMistake();

    std::optional<Gestures> gestures_;
    double shownAt_ = -1;
    double readySince_ = -1;
    double nextLookAt_ = 0;
    engine::Ref<numbers::NumberloopBaseTask> task_;
    engine::Ref<numbers::NumberloopBaseTask> answered_;
    double answeredAt_ = 0;
    bool wrongGiven_ = false;
    int menuStep_ = 0;  // 0 play, 1 intro's play, 2 level, 3 chosen
    bool gameOver_ = false;
    bool stuck_ = false;
    bool finished_ = false;
    bool waitingForInput_ = false;
    Round round_;
    int rounds_ = 0;
    int reportedPoints_ = 0;    // the game's points and mistakes in the rounds reported
    int reportedMistakes_ = 0;
    std::tuple<int, int, int, bool, bool> progress_{};
    double progressAt_ = 0;
};

}  // namespace app
