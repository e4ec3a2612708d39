#pragma once
// What both autoplayers (Autoplayer: letters, NumbersAutoplayer: numbers) share, and what the
// program and the tests ask of them. Late in every frame (LateUpdate, so it sees what the
// frame's routines did):
//   Gestures::Step              the running tap / drag / pause; nothing more while one runs
//   WatchProgress               a game that stops moving for kStuckSeconds is logged and, with
//                               quitAtEnd, ends the run (stuck())
//   PlayFrame                   the game's own part: its menu, its round-end screens, its tasks,
//                               through the shared steps below
// Shared steps: AtMenuAfterGame (the next game, or the run's end once `games` are played),
// Thought (a child's moment before a move), PlayTask (the right move, with a share `mistakes` of
// wrong moves first), OnRoundEndScreen (report, look, press its button), ReportRound and
// ReportGame (one line each on `out` and in the log, "Autoplay: Round 1: ...").

#include "app/autoplay/Gestures.h"
#include "app/autoplay/TaskMoves.h"
#include "core/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <iosfwd>
#include <optional>
#include <random>
#include <string>

namespace core {
class BaseTask;
}

namespace engine {
class Text;
}

namespace app {

// Where the game stands, as far as moving on goes: it has stopped when none of it changes.
struct GameProgress {
    int screen = 0;
    int taskIndex = -2;     // -2: no round driver yet
    int onTrain = -1;       // gifts or animals on the train; -1: no round driver yet
    bool endScreenShown = false;
    bool gameOver = false;
    bool operator==(const GameProgress&) const = default;
};

// One round as reported.
struct RoundReport {
    std::string difficulty;
    int points = 0;
    int mistakes = 0;
    std::string prize;  // the gift bought or the animal that boarded; empty: none
};

class AutoplayRun : public engine::Component {
public:
    static constexpr double kThinkSeconds = 0.3;     // from a move being possible to making it
    static constexpr double kAfterMoveSeconds = 0.4; // for its effects to show
    static constexpr double kRetrySeconds = 8;       // a solving move that changed nothing is made again
    static constexpr double kStuckSeconds = 90;
    static constexpr double kLookSeconds = 0.1;      // between two looks at the task

    // --- Configuration
    double mistakes = 0;  // 0..1
    bool quitAtEnd = false;
    int games = 1;        // games played before the run ends (back on the menu after the last)
    quarn::enums::GameDifficulty difficulty = quarn::enums::GameDifficulty::Easy;
    std::ostream* out = nullptr;
    std::mt19937_64* random = nullptr;  // the autoplayer's own generator (Autoplay.h)

    // --- What it has done, for the program, the tests and the benchmark
    // Rounds reported so far, over every game of the run.
    int roundsReported() const { return roundsReported_; }
    // Games whose end was reached.
    int gamesPlayed() const { return gamesPlayed_; }
    // The end of the game being played was reached (and no other has begun).
    bool gameOver() const { return gameOver_; }
    // The game stopped moving at some point of the run.
    bool stuck() const { return stuck_; }
    // A task waits for the move the autoplayer is about to make (as of its last look).
    bool waitingForInput() const { return waitingForInput_; }

    void Awake() override;
    void LateUpdate() override;

protected:
    // The game's part of a frame, once no gesture runs and the game still moves.
    virtual void PlayFrame() = 0;
    virtual GameProgress Progress() const = 0;
    // Where the game stands, for the stuck line ("screen 2, task 3 Count").
    virtual std::string Whereabouts() const = 0;
    // A screen on which waiting is the game's own doing, never a stuck game.
    virtual bool WaitsByItself(int /*screen*/) const { return false; }
    // The moves at the task now.
    virtual TaskMoves MovesAt(core::BaseTask& task) = 0;
    // Just before the right move at the task is made (a round's last element, say).
    virtual void BeforeRightMove(core::BaseTask& /*task*/, const Move& /*move*/) {}
    // A new game begins at the menu: forget the last one's menu steps.
    virtual void OnNewGame() {}
    // The prize's word in a round line ("gift", "animal").
    virtual const char* prizeWord() const = 0;

    // At the menu: false when the run is over (the last game played; the app quits with
    // quitAtEnd), true when a game is to be chosen (a first one, or the next).
    bool AtMenuAfterGame();
    // True once a move possible now has been possible for kThinkSeconds; the next move is
    // then thought over afresh.
    bool Thought();
    // True once a move possible now has been possible for that long (kept until NotReady).
    bool ReadyFor(double seconds);
    // Forgets a move that is no longer possible, so the next one is thought over afresh.
    void NotReady() { readySince_ = -1; }
    // True at most every kLookSeconds: a child looks at the task now and then, not every frame.
    bool TimeToLook();
    // Taps the button once it has been touchable for kThinkSeconds; false until then.
    bool TapWhenReady(engine::GameObject* button);
    // Taps the first touchable button of the content; false when there is none yet.
    bool PressButtonIn(engine::GameObject& content);
    // Waits until the right move at the task can be made, thinks, and makes it (a wrong move
    // first for a planned mistake); a solving move that changed nothing is made again after
    // kRetrySeconds.
    void PlayTask(core::BaseTask& task);
    // A score screen: reports the round with the screen's percentage (fallbackPercent when it
    // cannot be read), lets it be looked at for lookSeconds, then presses its button.
    void OnRoundEndScreen(engine::GameObject& content, const engine::Text* percentLabel, int fallbackPercent,
                          double lookSeconds);
    // Makes the move through the input path, then pauses for its effects to show.
    void Perform(const Move& move);
    // One round line; its points and mistakes count to the game's.
    void ReportRound(int percent);
    // The game's line, "Game over: 6 rounds, P points, M mistakes, N %" and the details
    // (", time 2:31"); the game is over.
    void ReportGame(int points, int mistakeCount, int percent, const std::string& details);
    // One report line on out (when there is one) and in the log; the terminal shows it once.
    void Report(const std::string& line);

    Gestures& gestures() { return *gestures_; }
    // The round being played, as it will be reported.
    RoundReport round_;
    // The game's rounds reported, and their points and mistakes.
    int gameRounds_ = 0;
    int gamePoints_ = 0;
    int gameMistakes_ = 0;
    double shownAt_ = -1;  // when the score or success screen appeared
    bool waitingForInput_ = false;

private:
    void WatchProgress();
    bool WantsMistake();

    std::optional<Gestures> gestures_;  // made in Awake, once the engine is known
    double readySince_ = -1;            // when the current move became possible
    double nextLookAt_ = 0;
    engine::Ref<core::BaseTask> task_;      // the task being played
    engine::Ref<core::BaseTask> answered_;  // solved, waiting for the train
    double answeredAt_ = 0;
    bool wrongGiven_ = false;  // the planned mistake of this answer was made
    bool gameOver_ = false;
    bool stuck_ = false;
    bool finished_ = false;
    int roundsReported_ = 0;
    int gamesPlayed_ = 0;
    GameProgress progress_{};
    double progressAt_ = 0;
};

// The number a percentage label starts with ("96%"); fallback when there is none.
int PercentFromLabel(const engine::Text* label, int fallback);

}  // namespace app
