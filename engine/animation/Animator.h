#pragma once
// Plays an animator controller on its object. Each Update (engine deltaTime, times speed and
// the state's speed):
//   1. the current state's time advances; every clip event passed on the way is fired once,
//      in time order, also when one frame passes several (or several loops)
//   2. the first transition that may fire does (see AnimatorController), entering its state
//      at time 0; at most one transition per frame
//   3. the current clip's tracks are applied to the object, relative to the rest values taken
//      when the state began
// Leaving a state puts the properties its clip animated back to their rest values; a clip
// that does not loop holds its last values for as long as its state lasts. Activation enters
// the default state (or the one asked for with Play while inactive); deactivation puts the
// animated properties back. Parameters keep their values across both.
//
// A clip event calls Invoke(event) on the object's components in order until one answers it
// (Component::ClipEvents). At its start the animator checks every event of its controller's
// clips against the object's components and logs one line for each that none answers (once: a
// firing of such an event logs nothing more); an event that is not answered when it fires and
// was not reported is logged then. Unknown parameters, states and clips are logged.

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    float speed = 1;

    // Parameters start at their defaults; an active animator enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    // Reads bools, and whether a trigger is set.
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Enters the state at once, from its start (even when it is the current state).
    void Play(std::string_view stateName);
    // The current state's name; empty when nothing plays.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Time in the state over its clip's length: 1 at the end of the first pass, 2 after two
    // loops; 1 for a clip of no length.
    float normalizedTime() const;
    // Length of the controller's clip of that name, compared without regard to case; 0 (and a
    // log line) when there is none.
    float GetClipLength(std::string_view clipName) const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Transition {
        const AnimatorTransition* data;
        int from;  // -1: any state
        int to;
        std::vector<int> parameters;  // index of each condition's parameter
    };
    struct RestPose {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        float alpha = 1;
    };

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name, ParameterType type, bool logMissing) const;
    void ResolveTransitions();
    void EnterState(int index);
    void Advance(float seconds);
    // Fires one event; returns false when the animator must stop firing (state left, object
    // deactivated).
    bool Fire(const ClipEvent& event, const AnimationClip& clip, std::uint64_t serial);
    // Logs each event of the controller's clips that no component of the object answers.
    void CheckClipEvents();
    bool Answered(std::string_view event) const;
    bool TryTransitions();
    bool ConditionsHold(const Transition& transition) const;
    float ClipTime() const;
    void CaptureRest();
    void ApplyPose();
    void RestorePose();
    void SetAlpha(float alpha);
    float Alpha() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Transition> transitions_;
    std::vector<float> values_;  // one per parameter; triggers and bools 0 or 1
    int current_ = -1;
    int startState_ = -1;  // state to enter at the next activation; -1: the default
    float stateTime_ = 0;
    bool freshState_ = false;  // events at time 0 still to fire
    std::uint64_t serial_ = 0;  // counts state entries, so event firing notices a change
    bool running_ = false;      // between OnEnable and OnDisable
    unsigned animated_ = 0;     // bit per AnimatedProperty of the current clip
    RestPose rest_;
    bool started_ = false;
    std::vector<std::string> unanswered_;  // events already reported
};

}  // namespace engine
