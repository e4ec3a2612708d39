/*
 * Slides the scenery from one task to the next. Start records the resting positions and the list
 * of backgrounds, StartMove fixes a start and end x for each moving part, and Update places the
 * parts along the eased curve until the time is up, then runs the callback. ResetPositions and
 * CycleBackgrounds work on the same recorded state. A round driver must exist when a move starts,
 * since it supplies the distance.
 */
#include "core/BackgroundMover.h"

#include "core/RoundDriver.h"
#include "core/TobbuTrainHolder.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

// The halves meet at s = 0.5, where both give 0.5, so there is no jump. For example 0.25 gives
// 0.0625, and 1 gives 1.
float MoveEasing(float s) {
    if (s < 0.5f) return 4 * s * s * s;
    return 0.5f * (1 - std::cos(std::numbers::pi_v<float> * s));
}

void BackgroundMover::Start() {
    if (!taskHolder) taskHolder = engine().Find("TaskHolder");
    if (!taskHolder) engine::LogError("BackgroundMover: no task holder (no object named TaskHolder)");
    // These positions are what ResetPositions returns to, so they must be read before the first
    // move.
    originalBackgroundPosition_ = transform().localPosition;
    if (trackHolder) originalTrackPosition_ = trackHolder->transform().localPosition;
    if (taskHolder) originalTaskPosition_ = taskHolder->transform().localPosition;

    background_.clear();
    for (const auto& child : gameObject().children()) background_.emplace_back(child.get());
    // Starts at 1: the first background keeps the active state it has in the layout.
    for (std::size_t i = 1; i < background_.size(); ++i) background_[i]->SetActive(false);
    bgCycler_ = 0;
    TakeLayers(GetCurrentBackground());
    // Taken from the first background only; ResetPositions applies them to the layers of each
    // background.
    if (currentBackgroundLayer1_) layer1OriginalPosition_ = currentBackgroundLayer1_->transform().localPosition;
    if (currentBackgroundLayer2_) layer2OriginalPosition_ = currentBackgroundLayer2_->transform().localPosition;
    if (currentBackgroundLayer3_) layer3OriginalPosition_ = currentBackgroundLayer3_->transform().localPosition;
}

// A null background clears all three layers; a move then skips them.
void BackgroundMover::TakeLayers(engine::GameObject* background) {
    currentBackgroundLayer1_ = background ? background->child(2) : nullptr;
    currentBackgroundLayer2_ = background ? background->child(1) : nullptr;
    currentBackgroundLayer3_ = background ? background->child(0) : nullptr;
}

engine::GameObject* BackgroundMover::GetCurrentBackground() const {
    // Also covers an empty list, where index 0 is already out of range.
    if (bgCycler_ < 0 || static_cast<std::size_t>(bgCycler_) >= background_.size()) return nullptr;
    return background_[static_cast<std::size_t>(bgCycler_)].get();
}

void BackgroundMover::StartMove(std::function<void()> moveDoneMethod, bool movingToSuccessScreen) {
    if (move_) return;
    auto* driver = RoundDriver::Current();
    if (!driver) {
        engine::LogError("BackgroundMover: no round driver; the move is ignored");
        return;
    }
    // Stored only after both early returns, so a refused call cannot replace the callback of a
    // running move.
    moveDoneMethod_ = std::move(moveDoneMethod);
    const float d = driver->taskDistance() * (movingToSuccessScreen ? 8.0f : 1.0f);

    auto x = [](const engine::Ref<engine::GameObject>& o) { return o ? o->transform().localPosition.x : 0.0f; };
    if (test3DMovement) {
        lerp_ = {x(currentBackgroundLayer1_), x(currentBackgroundLayer1_) - d};
        // The factors scale the layers' end positions, which gives the far layers their parallax.
        lerp2_ = {x(currentBackgroundLayer2_), (x(currentBackgroundLayer2_) - d) * backgroundLayer2MoveSpeedMultiplier};
        // With the default factors, all layers at 0 and d = 10, layer 1 ends at -10, layer 2 at
        // -11 and this one at -13.
        lerp3_ = {x(currentBackgroundLayer3_), (x(currentBackgroundLayer3_) - d) * backgroundLayer3MoveSpeedMultiplier};
        trackLerp_ = {x(trackHolder), x(trackHolder) - d};
    } else {
        // No track range is needed here, because Update copies the landscape's x to the track.
        const float own = transform().localPosition.x;
        lerp_ = {own, own - d};
    }
    taskLerp_ = {x(taskHolder), x(taskHolder) - d};

    eventTime_ = engine().time();
    if (auto* train = driver->trainHolder()) train->ToggleTrainMove(true);
    move_ = true;
}

void BackgroundMover::SetX(engine::GameObject* object, float x) {
    if (object) object->transform().localPosition.x = x;
}

void BackgroundMover::Update() {
    if (!move_) return;
    // Progress comes from the time since the start, not from adding up frames, so uneven frames do
    // not change the path. A duration of zero or less ends the move on the first Update.
    const float s = lerpDuration > 0 ? static_cast<float>((engine().time() - eventTime_) / lerpDuration) : 1.0f;
    // The curve is taken at s clamped to 1: past its end the sine half turns back, which would
    // leave every move a little short and let the scenery drift off the task positions.
    const float e = std::clamp(MoveEasing(std::min(s, 1.0f)), 0.0f, 1.0f);
    auto at = [e](const Lerp& lerp) { return lerp.start + (lerp.end - lerp.start) * e; };
    if (test3DMovement) {
        SetX(currentBackgroundLayer1_.get(), at(lerp_));
        SetX(currentBackgroundLayer2_.get(), at(lerp2_));
        SetX(currentBackgroundLayer3_.get(), at(lerp3_));
        SetX(trackHolder.get(), at(trackLerp_));
    } else {
        transform().localPosition.x = at(lerp_);
        SetX(trackHolder.get(), transform().localPosition.x);
    }
    SetX(taskHolder.get(), at(taskLerp_));

    if (s < 1) return;
    // Cleared before the callback runs, because StartMove refuses while it is set. The parts
    // already stand at their end positions.
    move_ = false;
    if (!moveDoneMethod_) return;
    if (auto* driver = RoundDriver::Current())
        if (auto* train = driver->trainHolder()) train->ToggleTrainMove(false);
    // Taken out first: the callback may start the next move.
    auto done = std::move(moveDoneMethod_);
    moveDoneMethod_ = nullptr;
    done();
}

// Does not end a running move: the next Update would write that move's positions again.
void BackgroundMover::ResetPositions() {
    if (test3DMovement) {
        for (const auto& background : background_) {
            if (!background) continue;
            if (auto* layer = background->child(2)) layer->transform().localPosition = layer1OriginalPosition_;
            if (auto* layer = background->child(1)) layer->transform().localPosition = layer2OriginalPosition_;
            if (auto* layer = background->child(0)) layer->transform().localPosition = layer3OriginalPosition_;
        }
    } else {
        transform().localPosition = originalBackgroundPosition_;
    }
    if (trackHolder) trackHolder->transform().localPosition = originalTrackPosition_;
    if (taskHolder) taskHolder->transform().localPosition = originalTaskPosition_;
}

void BackgroundMover::CycleBackgrounds() {
    if (background_.empty()) return;
    if (auto* shown = GetCurrentBackground()) shown->SetActive(false);
    // Wraps around: with three backgrounds the index goes 0, 1, 2, 0. A single background is
    // hidden and shown again.
    bgCycler_ = (bgCycler_ + 1) % static_cast<int>(background_.size());
    auto* next = GetCurrentBackground();
    if (next) next->SetActive(true);
    // The next layered move reads its start positions from these layers, so they must follow the
    // shown background.
    TakeLayers(next);
}

}  // namespace core
