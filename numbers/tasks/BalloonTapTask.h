#pragma once
// A timed game: floating balloons carry different numbers and the child taps the biggest (or
// smallest). The clock starts at the first tap; 50 seconds later the task ends as solved,
// however many taps were right.
//
//   InitializeBalloonTapTask(biggest, balloons, min, max)   mode, instruction ("tapbiggestnum"),
//                          counter 00, clock 50 s, balloons dealt (different numbers 1 to 9,
//                          one right), taps on
//   right tap              taps off, "bubbleexplode", clock started, counter + 1, every pop
//                          effect shown (their ends turn taps on), "Success", new deal, "success"
//   wrong tap              "wrong", clock started, the marker follows the balloon for its
//                          animation, "Failure", "failure"; not a mistake of the round
//   time up                every balloon loses its taps and picture and pops; OnCorrectAnswer
// Once the time is up nothing in the task reacts any more: a pop that ends later turns no taps
// on, and no tap ends the task a second time.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "numbers/NumberloopBaseTask.h"
#include "numbers/tasks/NumberBalloon.h"

#include <string_view>
#include <vector>

namespace numbers {

class WrongChoiceLight;

class BalloonTapTask : public NumberloopBaseTask {
public:
    enum class taskMode { BiggestNumber = 0, SmallestNumber = 1 };

    // --- Layout configuration
    engine::Ref<engine::GameObject> pointer;  // the clock hand, turned about its centre
    engine::Ref<engine::Text> tens;
    engine::Ref<engine::Text> ones;
    engine::Ref<engine::Animator> successIndicator;
    engine::Ref<WrongChoiceLight> wrongChoiceLight;
    engine::Ref<engine::GameObject> balloons;  // its children are the balloons
    engine::Ref<engine::Text> taskDescriptor;

    void InitializeBalloonTapTask(bool biggestNumber, int balloonAmount, int minNumber, int maxNumber);
    void InitializeTask(int mode) override;
    bool Initialize(std::string_view initializer, const TaskArguments& arguments) override;

    void OnCorrectChoice();
    void OnWrongChoice(NumberBalloon& balloon);
    void EnableClicks();
    void DisableClicks();

    void Update() override;

    // --- Read by tests and the autoplayer
    taskMode mode() const { return taskMode_; }
    int taskScore() const { return taskScore_; }
    bool taskStarted() const { return taskStarted_; }
    bool taskEnded() const { return taskEnded_; }
    float taskTime() const { return taskTime_; }
    int balloonAmount() const { return taskBalloonAmount_; }
    // The balloons in play (the first balloonAmount() children).
    std::vector<NumberBalloon*> Balloons() const;

private:
    void Deal();
    void StartClock();
    void TaskEnd();
    engine::Routine FollowBalloon(engine::Ref<NumberBalloon> balloon);

    engine::Ref<engine::AudioSource> audio_;
    int taskScore_ = 0;
    int onesScore_ = 0;
    int tensScore_ = 0;
    bool taskStarted_ = false;
    bool taskEnded_ = false;
    float taskTime_ = 50;
    taskMode taskMode_ = taskMode::BiggestNumber;
    int taskBalloonAmount_ = 4;
    int taskBalloonMinValue_ = 1;
    int taskBalloonMaxValue_ = 9;
    engine::RoutineId follow_{};
};

}  // namespace numbers
