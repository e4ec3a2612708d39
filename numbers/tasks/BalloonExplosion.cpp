/*
 * Ends a balloon's pop: the clip event, bound by its name, lets the task's balloons take taps
 * again and hides the effect, so that the next pop can show it anew.
 */
#include "numbers/tasks/BalloonExplosion.h"

#include "engine/scene/GameObject.h"
#include "numbers/tasks/BalloonTapTask.h"

namespace numbers {

void BalloonExplosion::AnimationEnd() {
    if (task) task->EnableClicks();
    gameObject().SetActive(false);
}

std::span<const engine::ClipEventHandler> BalloonExplosion::ClipEvents() const {
    static constexpr engine::ClipEventHandler events[] = {
        {"AnimationEnd", engine::RunMethod<&BalloonExplosion::AnimationEnd>},
    };
    return events;
}

}  // namespace numbers
