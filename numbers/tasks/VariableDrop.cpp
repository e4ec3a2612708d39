/*
 * Shows a number or waits for the matching tile, then bounces once when filled. OnDrop judges the
 * tile and sets the bounce up; Update plays it in two halves, growing and shrinking.
 */
#include "numbers/tasks/VariableDrop.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "numbers/tasks/Calculation.h"
#include "numbers/tasks/TaskAssets.h"
#include "numbers/tasks/VariableDrag.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace numbers {

void VariableDrop::SetValue(int number) {
    value = number;
    // SetDrop must come before SetValue, or the slot would show its answer.
    if (!drop) ShowValue();
}

void VariableDrop::ShowValue() {
    if (!image) image = GetComponent<engine::Image>();
    if (image) {
        image->sprite = assets::TaskSprite(fmt::format("numberpink{}", value));
        image->color = {1, 1, 1, 1};
    }
}

void VariableDrop::OnDrop(engine::PointerEventData& eventData) {
    auto* dragged = eventData.pointerDrag.get();
    if (!dragged || !drop || filled_) return;
    auto* tile = dragged->GetComponent<VariableDrag>();
    if (!tile || !tile->beingDragged()) return;
    const auto at = transform().position().xy();
    if (tile->GetValue() != value) {
        tile->WrongAnswer(at);
        return;
    }
    // Set first, so later drops are ignored.
    filled_ = true;
    tile->Deactivate(false);
    ShowValue();
    // Both sides are later set from the width, so the slot is taken to be square.
    min = transform().size.x;
    max = min * kBounceGrowth;
    t = 0;
    goingUp = true;
    bouncing = true;
    if (task) task->OnCorrectChoice();
}

void VariableDrop::Update() {
    if (!bouncing) return;
    const float side = min + (max - min) * std::clamp(t, 0.0f, 1.0f);
    transform().size = {side, side};
    t += static_cast<float>(engine().deltaTime()) * kBounceSpeed;
    if (t <= 1) return;
    if (goingUp) {
        t = 0;
        goingUp = false;
        // The second half runs the same formula backwards: a side of 100 grows to 110, then
        // shrinks from 110 to 100.
        std::swap(min, max);
        return;
    }
    transform().size = {max, max};  // the size it had before the bounce
    bouncing = false;
}

}  // namespace numbers
