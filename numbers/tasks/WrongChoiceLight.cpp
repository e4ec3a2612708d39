/*
 * Plays a marker animation over a wrong choice and gives the waiting task its input back when the
 * clip ends. SetTask stores the kind that AnimationEnd later switches on and fills the reference
 * that fits the object's class. The kind and the references are set independently, so the one for
 * the stored kind has to be filled for the hand-back to happen.
 */
#include "numbers/tasks/WrongChoiceLight.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/Calculation.h"
#include "numbers/tasks/CompareTask.h"
#include "numbers/tasks/CountTask.h"

namespace numbers {

void WrongChoiceLight::SetTask(int intTask, NumberloopBaseTask* taskObject) {
    // The cast does not check the number: a value outside 1 to 4 matches no case in AnimationEnd,
    // which then only hides the marker.
    task = static_cast<setTask>(intTask);
    // A failed cast, also from a null taskObject, leaves the reference as the layout set it.
    if (auto* compareTask = dynamic_cast<CompareTask*>(taskObject)) compare = compareTask;
    if (auto* countTask = dynamic_cast<CountTask*>(taskObject)) count = countTask;
    if (auto* balloonTask = dynamic_cast<BalloonTapTask*>(taskObject)) balloonTap = balloonTask;
    if (auto* calculationTask = dynamic_cast<Calculation*>(taskObject)) calculation = calculationTask;
}

void WrongChoiceLight::ShowAt(engine::Vec2 worldPosition) {
    auto& marker = gameObject();
    marker.SetActive(false);  // a marker still showing starts its animation again
    // The marker keeps its own z, as the given position has only x and y.
    const auto z = transform().position().z;
    transform().SetPosition({worldPosition.x, worldPosition.y, z});
    marker.SetActive(true);
}

float WrongChoiceLight::AnimationLength() const {
    const auto* animator = GetComponent<engine::Animator>();
    const auto* controller = animator ? animator->controller() : nullptr;
    if (!controller) return 0;
    // A clip of 1.5 s at speed 2 lasts 0.75 s; a speed of zero or below counts as 1, which also
    // avoids dividing by zero.
    for (const auto& state : controller->states)
        if (state.name == animator->currentStateName()) return state.clip.length / (state.speed > 0 ? state.speed : 1);
    return 0;
}

void WrongChoiceLight::AnimationEnd() {
    switch (task) {
        case setTask::compareTask:
            if (compare) compare->EnableClicks();
            break;
        case setTask::countTask:
            if (count) count->EnableClicks();
            break;
        case setTask::balloonTapTask:
            if (balloonTap) balloonTap->EnableClicks();
            break;
        case setTask::calculation:
            if (calculation) calculation->Release();
            break;
    }
    gameObject().SetActive(false);
}

std::span<const engine::ClipEventHandler> WrongChoiceLight::ClipEvents() const {
    // Static, so the returned span stays valid after the call.
    static constexpr engine::ClipEventHandler events[] = {
        {"AnimationEnd", engine::RunMethod<&WrongChoiceLight::AnimationEnd>},
    };
    return events;
}

}  // namespace numbers
