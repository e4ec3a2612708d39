#pragma once
// Base of every task of both games (the letters shop and the numbers station included). A
// round driver calls a task in this order:
//   InitializeTask (the game's base) -> TaskSetup     touch blocker shown
//   Activate                                          the train leaves for the task
//   StartTask                                         blocker hidden, description spoken
//   OnWrongAnswer* / OnCorrectAnswer                  the task reports the child's answers
//   Deactivate                                        the train has left the task
// The game bases (LetterloopBaseTask, NumberloopBaseTask) override the virtuals to reach their
// round driver; this class only knows the task's own player, clips and blocker.
//
// Once a task has its right answer, nothing more in it counts or reacts. That holds here, for
// every task of both games: OnCorrectAnswer and OnWrongAnswer are the only doors in, and after
// the first right answer both are shut (ReactToCorrectAnswer runs once, ReactToWrongAnswer
// never again). A task whose right answer is known before it reports it (a bubble that bursts
// first, a word spoken first) calls RightAnswerChosen at that moment: the touch blocker comes
// back over the task, so the other choices take no more taps, and wrong answers are ignored.
//
//   class MyTask : public NumberloopBaseTask {            // a game base derives the same way
//       void ReactToCorrectAnswer() override { NumberloopBaseTask::ReactToCorrectAnswer(); ... }
//   };

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace core {

class BaseTask : public engine::Component {
public:
    static constexpr int POINTS = 4;  // round score of a solved task
    static constexpr int MONEY = 5;   // money of a solved task
    static constexpr int MAX_MISTAKES_PER_TASK = 4;

    // --- Layout configuration
    engine::Ref<engine::Text> taskDescription;  // the written instruction
    bool testMode = false;  // a solved task deactivates itself instead of advancing the round
    engine::Ref<engine::AudioSource> audioSource;  // made by TaskSetup when the layout has none
    engine::Ref<engine::GameObject> touchBlocker;  // else the child named "TouchBlocker"

    // --- Clips, set by the task's initialiser
    const engine::AudioClip* taskDescriptionAudio = nullptr;
    const engine::AudioClip* correctAnswerAudio = nullptr;  // played right after the description

    virtual void TaskSetup();
    // Shows or hides the written instruction; the drivers hide it while the train travels, so it
    // never slides under the screen's corner controls.
    void ShowDescription(bool shown);
    // Speaks the description again unless the task's player is still playing.
    virtual void RepeatTaskDescriptionAudio();
    // The task's reports of the child's answers; see above for when they are ignored.
    void OnCorrectAnswer();
    void OnWrongAnswer();
    // The child has chosen the right answer; the task reports it later.
    void RightAnswerChosen();
    virtual void Activate();
    virtual void StartTask();
    virtual void Deactivate();

    bool pointsGiven() const { return pointsGiven_; }
    bool correctOnFirstTry() const { return correctOnFirstTry_; }
    int mistakeCount() const { return mistakeCount_; }
    // The right answer is chosen or reported: the task takes no more answers.
    bool hasRightAnswer() const { return rightAnswerChosen_; }
    bool rightAnswerReported() const { return rightAnswerReported_; }

protected:
    // A report that counts: the first right answer, each wrong one before it. The base stops
    // the task's player (and a wrong answer clears the first-try flag).
    virtual void ReactToCorrectAnswer();
    virtual void ReactToWrongAnswer();

    virtual void PlayTaskAudio();
    // Stops the task's player if it is playing.
    void StopTaskAudio();

    bool pointsGiven_ = false;
    bool correctOnFirstTry_ = true;
    int mistakeCount_ = 0;

private:
    bool rightAnswerChosen_ = false;
    bool rightAnswerReported_ = false;
};

}  // namespace core
