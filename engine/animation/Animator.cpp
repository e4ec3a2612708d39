/*
 * Plays a controller's states on its object. Each Update advances the state's time, fires the clip
 * events it passed, tries the transitions and writes the pose. Entering a state puts back what the
 * last clip changed before taking new rest values, so poses do not build up on each other.
 * Parameters are floats in values_, in the order of the controller's list, and transitions refer
 * to them by index. serial_ rises on each state entry, controller change and disable, which is how
 * code that has called an event handler learns that its state is over.
 */
#include "engine/animation/Animator.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Frame times are summed in floats; an event or the end of a clip that falls within this much
// of the current time counts as reached, the same way for events and for exitAtEnd, so that an
// event at the end of a clip fires before a transition leaves it.
constexpr float kTimeEpsilon = 1e-4f;

// One bit for each property; animated_ gathers those the current clip drives, so that posing and
// restoring touch the same ones.
unsigned Bit(AnimatedProperty property) { return 1u << unsigned(property); }
// A Scale track drives both axes, so its bit is in both masks.
constexpr unsigned kScaleXBits = (1u << unsigned(AnimatedProperty::Scale)) | (1u << unsigned(AnimatedProperty::ScaleX));
constexpr unsigned kScaleYBits = (1u << unsigned(AnimatedProperty::Scale)) | (1u << unsigned(AnimatedProperty::ScaleY));

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string_view KindName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger: return "trigger";
        case ParameterType::Bool: return "bool";
        case ParameterType::Int: return "integer";
        case ParameterType::Float: return "float";
    }
    return "parameter";
}

int IndexOfParameter(const AnimatorController& controller, std::string_view name) {
    for (std::size_t i = 0; i < controller.parameters.size(); ++i)
        if (controller.parameters[i].name == name) return int(i);
    return -1;
}

}  // namespace

// --- Controller and parameters

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Needed here because a null or empty controller returns below without entering a state, which
    // would leave the old clip's pose on the object.
    RestorePose();
    controller_ = std::move(controller);
    values_.clear();
    if (controller_)
        for (const auto& parameter : controller_->parameters) values_.push_back(parameter.defaultValue);
    ResolveTransitions();
    unanswered_.clear();
    // Before Start the check is left to Start, as components may still be missing.
    if (started_) CheckClipEvents();
    current_ = -1;
    // A start state chosen by Play is an index into the old controller's states and means nothing
    // in the new one.
    startState_ = -1;
    // Tells an Update or Advance still running that its state is gone, even if no new state is
    // entered below.
    ++serial_;
    if (!running_ || !controller_ || controller_->states.empty()) return;
    int start = controller_->defaultState.empty() ? 0 : FindState(controller_->defaultState);
    if (start < 0) start = 0;  // FindState has logged it
    EnterState(start);
}

void Animator::ResolveTransitions() {
    transitions_.clear();
    if (!controller_) return;
    const auto path = gameObject().Path();
    for (const auto& data : controller_->transitions) {
        // The pointer leads into the controller, which controller_ keeps alive; the list must be
        // rebuilt whenever controller_ changes.
        Transition t{&data, -1, FindState(data.to), {}};
        if (!data.from.empty()) t.from = FindState(data.from);
        // An empty from means any state and keeps t.from at -1. A from that was not found is -1 as
        // well, so it has to be dropped here or it would act as a transition from any state.
        bool usable = t.to >= 0 && (data.from.empty() || t.from >= 0);
        for (const auto& condition : data.conditions) {
            const int index = IndexOfParameter(*controller_, condition.parameter);
            if (index < 0) {
                LogWarning("Animator {}: transition {} -> {} names no parameter {}", path, data.from, data.to,
                           condition.parameter);
                usable = false;
            }
            // One index for each condition, in the same order, as ConditionsHold reads both lists
            // side by side. A -1 is added too, but then the transition is not kept.
            t.parameters.push_back(index);
        }
        if (usable) transitions_.push_back(std::move(t));
    }
}

int Animator::FindState(std::string_view name) const {
    if (controller_)
        for (std::size_t i = 0; i < controller_->states.size(); ++i)
            if (controller_->states[i].name == name) return int(i);
    LogWarning("Animator {}: no state {}", gameObject().Path(), name);
    return -1;
}

int Animator::FindParameter(std::string_view name, ParameterType type, bool logMissing) const {
    if (!controller_) {
        if (logMissing) LogWarning("Animator {}: no controller for parameter {}", gameObject().Path(), name);
        return -1;
    }
    const int index = IndexOfParameter(*controller_, name);
    if (index >= 0 && controller_->parameters[std::size_t(index)].type == type) return index;
    if (logMissing) LogWarning("Animator {}: no {} parameter {}", gameObject().Path(), KindName(type), name);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that names it is taken, ResetTrigger clears it or
    // the controller is set again.
    if (const int i = FindParameter(name, ParameterType::Trigger, true); i >= 0) values_[std::size_t(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = FindParameter(name, ParameterType::Trigger, true); i >= 0) values_[std::size_t(i)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = FindParameter(name, ParameterType::Bool, true); i >= 0) values_[std::size_t(i)] = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
    // Both searches are silent, so a name that fits neither type gives one warning instead of two.
    int i = FindParameter(name, ParameterType::Bool, false);
    if (i < 0) i = FindParameter(name, ParameterType::Trigger, false);
    if (i < 0) {
        LogWarning("Animator {}: no bool or trigger parameter {}", gameObject().Path(), name);
        return false;
    }
    return values_[std::size_t(i)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Stored as a float like the other types, which is exact for whole numbers up to 16777216
    // either side of zero.
    if (const int i = FindParameter(name, ParameterType::Int, true); i >= 0) values_[std::size_t(i)] = float(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int i = FindParameter(name, ParameterType::Int, true);
    return i >= 0 ? int(values_[std::size_t(i)]) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = FindParameter(name, ParameterType::Float, true); i >= 0) values_[std::size_t(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = FindParameter(name, ParameterType::Float, true);
    return i >= 0 ? values_[std::size_t(i)] : 0.f;
}

// --- States

void Animator::Play(std::string_view stateName) {
    const int index = FindState(stateName);
    if (index < 0) return;
    // While disabled, the choice is only remembered; OnEnable enters it in place of the default
    // state.
    if (running_)
        EnterState(index);
    else
        startState_ = index;
}

const std::string& Animator::currentStateName() const {
    // Gives the returned reference something lasting to refer to when no state is playing.
    static const std::string none;
    return controller_ && current_ >= 0 ? controller_->states[std::size_t(current_)].name : none;
}

bool Animator::IsInState(std::string_view stateName) const {
    return current_ >= 0 && currentStateName() == stateName;
}

float Animator::normalizedTime() const {
    if (!controller_ || current_ < 0) return 0;
    const float length = controller_->states[std::size_t(current_)].clip.length;
    // Not wrapped or capped: 2.5 seconds into a clip of length 1 gives 2.5, looping or not. A clip
    // without length counts as finished.
    return length > 0 ? stateTime_ / length : 1.f;
}

float Animator::GetClipLength(std::string_view clipName) const {
    if (controller_)
        for (const auto& state : controller_->states)
            if (EqualsIgnoringCase(state.clip.name, clipName)) return state.clip.length;
    LogWarning("Animator {}: no clip {}", gameObject().Path(), clipName);
    return 0;
}

void Animator::EnterState(int index) {
    // Must come before CaptureRest. If a clip had shrunk a scale of 1 to 0.5, the new state would
    // otherwise take 0.5 as its rest scale, and the object would stay small.
    RestorePose();
    current_ = index;
    stateTime_ = 0;
    // Lets the first Advance also fire events at time 0, which lie before its usual interval.
    freshState_ = true;
    ++serial_;
    animated_ = 0;
    if (!controller_ || index < 0) return;
    // A track without keys does not claim its property, so other code stays free to change it.
    for (const auto& track : controller_->states[std::size_t(index)].clip.tracks)
        if (!track.keys.empty()) animated_ |= Bit(track.property);
    CaptureRest();
    // Shows the clip's first pose at once, without waiting for the next Update.
    ApplyPose();
}

// --- Lifecycle

// By its first frame the layout has put every component on the object.
void Animator::Start() {
    started_ = true;
    CheckClipEvents();
}

void Animator::OnEnable() {
    // Set before the early return, so that a controller given later to an enabled object starts
    // playing straight away.
    running_ = true;
    if (!controller_ || controller_->states.empty()) return;
    int start = startState_;
    // The choice made by Play counts for one enable; the next one starts from the default state
    // again.
    startState_ = -1;
    if (start < 0) start = controller_->defaultState.empty() ? 0 : FindState(controller_->defaultState);
    // A default state that was not found gives -1, which becomes the first state.
    EnterState(std::max(start, 0));
}

void Animator::OnDisable() {
    RestorePose();
    animated_ = 0;
    current_ = -1;
    running_ = false;
    // Stops an Advance in progress when one of its event handlers disabled this component.
    ++serial_;
}

void Animator::Update() {
    if (!running_ || !controller_ || current_ < 0) return;
    const std::uint64_t serial = serial_;
    const float stateSpeed = controller_->states[std::size_t(current_)].speed;
    // A negative product of the speeds holds the clip still; time does not run backwards.
    Advance(std::max(0.f, engine().deltaTime() * speed * stateSpeed));
    // An event that changed the state (or stopped the animator) used up this frame's change.
    if (serial_ == serial && running_) TryTransitions();
    // If a handler changed the state, this poses the new one; if it disabled the animator,
    // current_ is -1 and nothing is written.
    ApplyPose();
}

// --- Time and events

float Animator::ClipTime() const {
    const auto& clip = controller_->states[std::size_t(current_)].clip;
    if (clip.length <= 0) return 0;
    // At 2.5 seconds, a looping clip of length 1 is sampled at 0.5 and any other at its end, 1.
    return clip.loop ? std::fmod(stateTime_, clip.length) : std::min(stateTime_, clip.length);
}

void Animator::Advance(float seconds) {
    // An event may swap the controller; the clip being played stays alive until we are done.
    const auto controller = controller_;
    const auto& clip = controller->states[std::size_t(current_)].clip;
    const bool fresh = freshState_;
    // Both ends carry the epsilon, so one frame's to is the next frame's from and an event falls
    // into just one of them. With an event at 0.5, a frame ending at 0.49995 reaches 0.50005 and
    // fires it, and the next frame leaves it out.
    const float from = stateTime_ + kTimeEpsilon;
    const float to = stateTime_ + seconds + kTimeEpsilon;
    freshState_ = false;
    // Added before any handler runs: a handler sees the new time, and one that enters a state
    // keeps that state's time at 0.
    stateTime_ += seconds;
    if (clip.events.empty()) return;

    // An event is due when its time lies in (from, to]; a fresh state also takes those at 0.
    const auto due = [&](float at) { return (at > from || (fresh && at >= 0)) && at <= to; };
    // Sorts indices because the clip is shared and constant. The stable sort keeps events of equal
    // time in their listed order.
    std::vector<std::size_t> order(clip.events.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return clip.events[a].time < clip.events[b].time; });
    const std::uint64_t serial = serial_;
    if (!clip.loop || clip.length <= 0) {
        for (auto i : order)
            if (due(clip.events[i].time) && !Fire(clip.events[i], clip, serial)) return;
        return;
    }
    // A looping clip passes each event once per loop, and a long frame may pass several loops.
    const auto firstLoop = static_cast<long long>(std::floor((fresh ? 0.f : from) / clip.length));
    const auto lastLoop = static_cast<long long>(std::floor(to / clip.length));
    // With length 1, an event at 0.25 and a frame from 0.9 to 2.3, loops 0 to 2 give the times
    // 0.25, 1.25 and 2.25, of which the last two are due.
    for (long long loop = firstLoop; loop <= lastLoop; ++loop)
        for (auto i : order)
            if (due(float(loop) * clip.length + clip.events[i].time) && !Fire(clip.events[i], clip, serial)) return;
}

// Offers the event to the components in order until one handles it. The result tells Advance
// whether to go on: false once the handler changed the state or controller, disabled the animator
// or destroyed the object.
bool Animator::Fire(const ClipEvent& event, const AnimationClip& clip, std::uint64_t serial) {
    GameObject& object = gameObject();
    bool handled = false;
    // Index loop: an operation may add components to the object.
    for (std::size_t i = 0; i < object.components().size() && !handled; ++i)
        handled = object.components()[i]->Invoke(event.operation);
    // Names in unanswered_ were already reported by CheckClipEvents, so they are not logged again
    // each time the clip plays.
    if (!handled && std::find(unanswered_.begin(), unanswered_.end(), event.operation) == unanswered_.end())
        LogWarning("Animator {}: no component handles the event {} of clip {}", object.Path(), event.operation, clip.name);
    return serial_ == serial && running_ && !object.destroyed();
}

bool Animator::Answered(std::string_view event) const {
    for (const auto& component : gameObject().components())
        if (component->AnswersClipEvent(event)) return true;
    return false;
}

void Animator::CheckClipEvents() {
    if (!controller_) return;
    for (const auto& state : controller_->states)
        for (const auto& event : state.clip.events) {
            // An operation used by several clips is reported once, with the first clip that has
            // it.
            if (Answered(event.operation) ||
                std::find(unanswered_.begin(), unanswered_.end(), event.operation) != unanswered_.end())
                continue;
            unanswered_.push_back(event.operation);
            LogWarning("Animator {}: no component handles the event {} of clip {}", gameObject().Path(), event.operation,
                       state.clip.name);
        }
}

// --- Transitions

bool Animator::ConditionsHold(const Transition& transition) const {
    const auto& data = *transition.data;
    if (data.exitAtEnd) {
        const float length = controller_->states[std::size_t(current_)].clip.length;
        // stateTime_ is not wrapped for loops, so a looping clip meets this after its first pass
        // and from then on.
        if (stateTime_ + kTimeEpsilon < length) return false;
    }
    for (std::size_t i = 0; i < data.conditions.size(); ++i) {
        const auto& condition = data.conditions[i];
        const float value = values_[std::size_t(transition.parameters[i])];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If: holds = value != 0; break;
            case ConditionMode::IfNot: holds = value == 0; break;
            case ConditionMode::Greater: holds = value > condition.threshold; break;
            case ConditionMode::Less: holds = value < condition.threshold; break;
            case ConditionMode::Equals: holds = value == condition.threshold; break;
            case ConditionMode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    // With no conditions and no exitAtEnd, the transition is taken at the first try.
    return true;
}

bool Animator::TryTransitions() {
    // Transitions from any state first, then those of the current state, each in listed order.
    for (const bool anyState : {true, false}) {
        for (const auto& t : transitions_) {
            // In the first pass only transitions without a from are considered, in the second only
            // those leaving the current state.
            if ((t.from < 0) != anyState || (!anyState && t.from != current_)) continue;
            // Without this, a condition that stays true would re-enter the same state every frame
            // and hold its clip at the start.
            if (anyState && t.to == current_ && !t.data->canTransitionToSelf) continue;
            if (!ConditionsHold(t)) continue;
            // Only the transition taken uses up its triggers, so one SetTrigger leads to one
            // change of state. Parameters of other types keep their values.
            for (const int parameter : t.parameters)
                if (controller_->parameters[std::size_t(parameter)].type == ParameterType::Trigger)
                    values_[std::size_t(parameter)] = 0;
            EnterState(t.to);
            // At most one transition is taken per call; the new state's own transitions wait for
            // the next Update.
            return true;
        }
    }
    return false;
}

// --- Pose

float Animator::Alpha() const {
    // The canvas group comes before the graphic here and in SetAlpha, so the value captured and
    // the value written belong to the same component.
    if (auto* group = GetComponent<CanvasGroup>()) return group->alpha;
    if (auto* graphic = GetComponent<Graphic>()) return graphic->color.a;
    return 1;
}

void Animator::SetAlpha(float alpha) {
    if (auto* group = GetComponent<CanvasGroup>())
        group->alpha = alpha;
    else if (auto* graphic = GetComponent<Graphic>())
        graphic->color.a = alpha;
}

void Animator::CaptureRest() {
    // Capturing covers every property, whether the clip animates it or not; animated_ later
    // decides what is written. Only x and y of the position are kept, as z is not animated.
    const auto& t = transform();
    rest_.position = t.localPosition.xy();
    rest_.scale = t.localScale;
    rest_.rotation = t.localRotation;
    rest_.alpha = Alpha();
}

void Animator::ApplyPose() {
    if (!controller_ || current_ < 0 || animated_ == 0) return;
    const float time = ClipTime();
    // Each pose starts from the rest values, not from the last frame, and tracks combine: a rest
    // scale of 2 with Scale at 1.5 and ScaleX at 0.5 gives 1.5 across and 3 up.
    Vec2 scale = rest_.scale, offset;
    float rotation = 0, alpha = rest_.alpha;
    for (const auto& track : controller_->states[std::size_t(current_)].clip.tracks) {
        if (track.keys.empty()) continue;
        const float v = track.Evaluate(time);
        switch (track.property) {
            case AnimatedProperty::Scale: scale = scale * v; break;
            case AnimatedProperty::ScaleX: scale.x *= v; break;
            case AnimatedProperty::ScaleY: scale.y *= v; break;
            case AnimatedProperty::Alpha: alpha *= v; break;
            case AnimatedProperty::OffsetX: offset.x += v; break;
            case AnimatedProperty::OffsetY: offset.y += v; break;
            case AnimatedProperty::Rotation: rotation += v; break;
        }
    }
    auto& t = transform();
    // Properties without a track are not written, so what other code does to them during the clip
    // is kept.
    if (animated_ & kScaleXBits) t.localScale.x = scale.x;
    if (animated_ & kScaleYBits) t.localScale.y = scale.y;
    if (animated_ & Bit(AnimatedProperty::OffsetX)) t.localPosition.x = rest_.position.x + offset.x;
    if (animated_ & Bit(AnimatedProperty::OffsetY)) t.localPosition.y = rest_.position.y + offset.y;
    if (animated_ & Bit(AnimatedProperty::Rotation)) t.localRotation = rest_.rotation + rotation;
    if (animated_ & Bit(AnimatedProperty::Alpha)) SetAlpha(alpha);
}

void Animator::RestorePose() {
    if (animated_ == 0) return;
    auto& t = transform();
    // These tests must match those in ApplyPose, or a property would be left posed or a value set
    // by other code overwritten.
    if (animated_ & kScaleXBits) t.localScale.x = rest_.scale.x;
    if (animated_ & kScaleYBits) t.localScale.y = rest_.scale.y;
    if (animated_ & Bit(AnimatedProperty::OffsetX)) t.localPosition.x = rest_.position.x;
    if (animated_ & Bit(AnimatedProperty::OffsetY)) t.localPosition.y = rest_.position.y;
    if (animated_ & Bit(AnimatedProperty::Rotation)) t.localRotation = rest_.rotation;
    if (animated_ & Bit(AnimatedProperty::Alpha)) SetAlpha(rest_.alpha);
    // Makes a second call harmless: it returns at the top instead of writing old rest values over
    // later changes.
    animated_ = 0;
}

}  // namespace engine
