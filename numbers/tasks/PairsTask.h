#pragma once
// A timed pairs game: six number balloons bob up and down, and the child drags two of them onto
// the two drop places so that their numbers make the target sum shown on screen. The game
// lasts 50 seconds from the first drag; then every balloon pops and the task ends as solved.
//
//   InitializePairsTask(sum, balloons, min, max)   target (6 to 10), instruction "miniGamePlus"
//                          and "MINI_GAME_TASK", picture "answer" + sum, counter 00, clock 50 s,
//                          balloons numbered (the first five 1 to 5, the rest 1 to 9, all
//                          different and none the target, so a right pair always exists)
//   StartTask              instruction, then the target's number ("eight")
//   both places taken      ResultCheck: a right pair pops, counts, new numbers, "success";
//                          a wrong pair flies home, "failure", OnWrongAnswer (a mistake)
//   time up                TaskEnd: every balloon pops and goes, OnCorrectAnswer, once
// A pair is two different balloons: a balloon dragged out of a place leaves the place empty.
// Targets and balloon counts that cannot be numbered that way are moved to the nearest that
// can when the task is built (one log line).

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/tasks/BalloonDrop.h"
#include "numbers/tasks/NumberBalloonDrag.h"

#include <string_view>
#include <vector>

namespace numbers {

class PairsTask : public NumberloopBaseTask {
public:
    // --- Layout configuration
    engine::Ref<engine::GameObject> pointer;  // the clock hand, turned about its centre
    engine::Ref<engine::Text> tens;
    engine::Ref<engine::Text> ones;
    engine::Ref<engine::Animator> successIndicator;
    engine::Ref<engine::GameObject> balloons;  // its children are the balloons
    engine::Ref<engine::Text> taskDescriptor;
    engine::Ref<BalloonDrop> drop1;
    engine::Ref<BalloonDrop> drop2;
    engine::Ref<engine::Image> answerImage;

    bool taskStarted = false;  // the clock runs

    void InitializePairsTask(int wantedPairSum, int numberOfBalloons, int minNumber, int maxNumber);
    void InitializeTask(int mode) override;
    bool Initialize(std::string_view initializer, const TaskArguments& arguments) override;
    void StartTask() override;

    // Called by a drop place that took a balloon.
    void ResultCheck();
    // A balloon was dragged out of its place: that place is empty again.
    void TakeOut(NumberBalloonDrag& balloon);
    void StartTimer() { taskStarted = true; }

    void Update() override;

    // --- Read by tests and the autoplayer
    int correctValue() const { return correctValue_; }
    int taskScore() const { return taskScore_; }
    bool taskEnded() const { return taskEnded_; }
    float taskTime() const { return taskTime_; }
    int balloonAmount() const { return taskBalloonAmount_; }
    std::vector<NumberBalloonDrag*> Balloons() const;

private:
    void RandomizeBalloons();
    void TaskEnd();
    engine::Routine HandleChild(engine::Ref<NumberBalloonDrag> child);
    engine::Routine SayTheNumber();
    void ShowPop(engine::GameObject& owner);

    int correctValue_ = 8;
    engine::Ref<engine::AudioSource> audio_;
    const engine::AudioClip* explosion_ = nullptr;
    int taskScore_ = 0;
    int onesScore_ = 0;
    int tensScore_ = 0;
    float taskTime_ = 50;
    int taskBalloonAmount_ = 6;
    int taskBalloonMinValue_ = 1;
    int taskBalloonMaxValue_ = 7;
    bool taskEnded_ = false;
};

}  // namespace numbers
