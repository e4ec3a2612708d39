#pragma once
// Plays the letters game as a child would, through the same input as the mouse; the shared
// steps are AutoplayRun's (AutoplayRun.h). Its part of each frame (PlayFrame):
//   screen 0        taps the difficulty button (Easy); after a game: the next one, or the run's end
//   a task          MovesAt (TaskMoves.h): the right move, and a wrong one for a planned mistake
//   the shop        drags a gift it can afford onto the first free seat (noted for the report)
//   score screen    reports the round, waits for the medals, presses continue
//   success screen  reports the last round, waits for every gift, reports the game, presses
//                   replay
//   Round 2: Medium, 40 points, 0 mistakes, 100 %, gift Car (15)
//   Game over: 6 rounds, 240 points, 0 mistakes, 100 %, money 150, time 4:24

#include "app/autoplay/AutoplayRun.h"
#include "engine/scene/Ref.h"

namespace letters {
class ScoreScreen;
class SuccessScreen;
}  // namespace letters

namespace app {

class Autoplayer : public AutoplayRun {
private:
    void PlayFrame() override;
    GameProgress Progress() const override;
    std::string Whereabouts() const override;
    TaskMoves MovesAt(core::BaseTask& task) override;
    void BeforeRightMove(core::BaseTask& task, const Move& move) override;
    void OnNewGame() override { menuTapped_ = false; }
    const char* prizeWord() const override { return "gift"; }

    void OnMenu();
    void OnSuccessScreen(engine::GameObject& content, letters::SuccessScreen& success);

    engine::Ref<letters::ScoreScreen> scoreScreen_;
    engine::Ref<letters::SuccessScreen> successScreen_;
    bool menuTapped_ = false;  // a difficulty was chosen on this visit of the menu
};

}  // namespace app
