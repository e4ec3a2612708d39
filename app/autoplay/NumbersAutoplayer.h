#pragma once
// Plays the numbers game as a child would, through the same input as the mouse; the shared
// steps are AutoplayRun's (AutoplayRun.h). Its part of each frame (PlayFrame):
//   screen 1        taps the menu's "PlayButton", then the intro's "IntroPlayButton", then the
//                   level button (Easy); after a game: the next one, or the run's end
//   a task          NumberMovesAt (NumberTaskMoves.h): the right move, and a wrong one for a
//                   planned mistake
//   the station     drags a waiting animal onto the first free seat of the train (StationMoves.h)
//   score screen    reports the round, waits for the stars, presses continue
//   success station reports the last round and the game, presses replay
//   Round 2: Medium, 88 points, 3 mistakes, 96 %, animal Zebra
//   Game over: 6 rounds, 264 points, 3 mistakes, 98 %, time 5:12
// Points and counted mistakes are the round's; the percentage is the score screen's, which
// counts the whole game so far (for round 6 the same rating computed).

#include "app/autoplay/AutoplayRun.h"

namespace app {

class NumbersAutoplayer : public AutoplayRun {
public:
    static constexpr double kStarsSeconds = 2;  // three stars 0.5 s apart, and a look at them

private:
    void PlayFrame() override;
    GameProgress Progress() const override;
    std::string Whereabouts() const override;
    // The menu and the intro wait on their own animations.
    bool WaitsByItself(int screen) const override { return screen == 1; }
    TaskMoves MovesAt(core::BaseTask& task) override;
    void BeforeRightMove(core::BaseTask& task, const Move& move) override;
    void OnNewGame() override { menuStep_ = 0; }
    const char* prizeWord() const override { return "animal"; }

    void OnMenu();

    int menuStep_ = 0;  // 0 play, 1 intro's play, 2 level, 3 chosen
};

}  // namespace app
