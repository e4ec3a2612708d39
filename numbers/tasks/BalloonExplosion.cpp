/*
 * Lets the animation call AnimationEnd by name through Invoke; other names return false and change
 * nothing.
 */
#include "numbers/tasks/BalloonExplosion.h"

#include "engine/GameObject.h"
#include "numbers/tasks/BalloonTapTask.h"

namespace numbers {

void BalloonExplosion::AnimationEnd() {
    if (task) task->EnableClicks();
    gameObject().SetActive(false);
}

bool BalloonExplosion::Invoke(std::string_view operation) {
    if (operation != "AnimationEnd") return false;
    AnimationEnd();
    return true;
}

}  // namespace numbers
