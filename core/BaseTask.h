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

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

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
    virtual void OnCorrectAnswer();
    virtual void OnWrongAnswer();
    virtual void Activate();
    virtual void StartTask();
    virtual void Deactivate();

    bool pointsGiven() const { return pointsGiven_; }
    bool correctOnFirstTry() const { return correctOnFirstTry_; }
    int mistakeCount() const { return mistakeCount_; }

protected:
    virtual void PlayTaskAudio();
    // Stops the task's player if it is playing.
    void StopTaskAudio();

    bool pointsGiven_ = false;
    bool correctOnFirstTry_ = true;
    int mistakeCount_ = 0;
};

}  // namespace core
