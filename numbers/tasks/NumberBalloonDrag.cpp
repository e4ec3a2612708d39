/*
 * Lets a balloon be dragged by way of a ghost and bobs it while it is free. Locking stops the
 * bobbing and the glide; dragging a locked balloon first unlocks it and takes it out of its place
 * in the task.
 */
#include "numbers/tasks/NumberBalloonDrag.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "numbers/tasks/PairsTask.h"
#include "numbers/tasks/TaskAssets.h"

#include <fmt/format.h>

namespace numbers {

void NumberBalloonDrag::Start() {
    originalPosition = transform().localPosition;
    upperPos = originalPosition.y + kBobHeight;
    lowerPos = originalPosition.y - kBobHeight;
    speed = engine().random().Range(0.4f, 1.0f);
    t = 0;
    SynchronizeImages();
}

void NumberBalloonDrag::SetNumber(int number) {
    value = number;
    if (!image) image = GetComponent<engine::Image>();
    if (image) image->sprite = assets::TaskSprite(fmt::format("bubblepink{}", number));
    Initialize();
    AlignGhost();
}

// A toggle, not a setter: a second call unlocks the balloon and starts its glide.
void NumberBalloonDrag::Lock() {
    isLocked = !isLocked;
    if (!isLocked) StartLerp();
}

void NumberBalloonDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    if (gliding() || !canBeDragged()) return;
    auto* ghost = Ghost();
    if (isLocked) {
        // Taken out of its place: the place lets it go, and the ghost stays under the finger.
        isLocked = false;
        if (task) task->TakeOut(*this);
    }
    if (task) task->StartTimer();
    // Saved before AlignGhost and put back after the base's begin, so a ghost already showing does
    // not jump away from where it was.
    const auto ghostAt = ghost ? ghost->transform().position() : engine::Vec3{};
    const bool ghostShown = ghost && ghost->gameObject().activeSelf();
    AlignGhost();  // home is where the balloon is now, not where it was dealt
    Draggable::OnBeginDrag(eventData);
    if (ghostShown) ghost->transform().SetPosition(ghostAt);
}

void NumberBalloonDrag::OnEndDrag(engine::PointerEventData* eventData) {
    if (isLocked) EndDragInPlace();
    else Draggable::OnEndDrag(eventData);
}

void NumberBalloonDrag::Update() {
    if (!isLocked) GlideStep();
    auto* ghost = Ghost();
    // A visible ghost means a drag or glide is using it, so the balloon must not bob and pull the
    // ghost along below.
    if (isLocked || (ghost && ghost->gameObject().activeSelf())) return;
    auto& local = transform().localPosition;
    local.y = goingUp ? engine::Lerp(lowerPos, upperPos, t) : engine::Lerp(upperPos, lowerPos, t);
    t += speed * engine().deltaTime();
    if (t > 1) {
        t = 0;
        goingUp = !goingUp;
    }
    if (ghost) ghost->transform().SetPosition(transform().position());
}

}  // namespace numbers
