#pragma once
// An animator controller as data, shared by every animator that plays it: parameters, states
// (each playing one clip) and transitions between them.
//
// A transition leaves its state (or any state, when `from` is empty) for `to` as soon as all
// its conditions hold and, with exitAtEnd, the state's clip has played to its end once. When
// it fires, the triggers in its conditions are consumed (reset); a trigger nobody consumes
// stays set. Transitions from any state are tried first, then those of the current state, in
// the order listed; an any-state transition does not restart its own target state unless
// canTransitionToSelf is set.

#include "engine/animation/AnimationClip.h"

#include <string>
#include <vector>

namespace engine {

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0;  // bools: 0 or 1
};

enum class ConditionMode {
    If,        // trigger set, bool true
    IfNot,     // bool false
    Greater,   // int or float above threshold
    Less,      // int or float below threshold
    Equals,    // int equal to threshold
    NotEqual,  // int not equal to threshold
};

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool exitAtEnd = false;
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
