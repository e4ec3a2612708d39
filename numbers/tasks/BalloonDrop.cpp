/*
 * Keeps at most one balloon in insertedObject, with its number beside it in insertedValue. OnDrop
 * fills the place, starts a coroutine that draws the balloon's ghost in and then asks the task for
 * a check; OnBeginDrag passes a new drag on to the held balloon. Teleport, Release and Empty clear
 * the place, and each stops the running pull first, so an old pull does not go on moving a ghost
 * that has left.
 */
#include "numbers/tasks/BalloonDrop.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "numbers/tasks/NumberBalloonDrag.h"
#include "numbers/tasks/PairsTask.h"

namespace numbers {

void BalloonDrop::Start() {
    if (!image) image = GetComponent<engine::Image>();
}

void BalloonDrop::OnDrop(engine::PointerEventData& eventData) {
    auto* dragged = eventData.pointerDrag ? eventData.pointerDrag->GetComponent<NumberBalloonDrag>() : nullptr;
    if (!dragged || !dragged->beingDragged() || dragged->isLocked) return;
    if (task && task->taskEnded()) return;
    // A balloon dropped again on the place that still holds it is not sent home first.
    if (insertedObject && insertedObject.get() != dragged) {
        StopPull();
        insertedObject->Lock();  // it goes home
    }
    insertedObject = dragged;
    dragged->Lock();
    insertedValue = dragged->GetValue();
    StopPull();
    if (auto* ghost = dragged->Ghost()) pull_ = StartCoroutine(PullBalloon(ghost));
    // The check comes last, when insertedObject and insertedValue both describe the new balloon.
    if (task) task->ResultCheck();
}

void BalloonDrop::OnBeginDrag(engine::PointerEventData& eventData) {
    auto* balloon = insertedObject.get();
    if (!balloon || (task && task->taskEnded())) return;
    // From here the event names the balloon as the dragged object, which is also where OnDrop
    // looks for it.
    eventData.pointerDrag = &balloon->gameObject();
    balloon->OnBeginDrag(eventData);
}

engine::Routine BalloonDrop::PullBalloon(engine::Ref<engine::Image> ghost) {
    while (ghost) {
        auto& moved = ghost->transform();
        const auto at = moved.position();
        const auto target = transform().position();
        const engine::Vec2 offset{target.x - at.x, target.y - at.y};
        const float distance = offset.Length();
        const float step = kPullSpeed * engine().deltaTime();
        // The last step lands exactly on the middle instead of overshooting. It also catches a
        // distance of 0, which would otherwise be a divisor below.
        if (distance <= step) {
            moved.SetPosition({target.x, target.y, at.z});
            co_return;
        }
        // With 0.02 s since the last frame the step is 3 units: an offset of (30, 40) is 50 long,
        // so the ghost moves by (1.8, 2.4). Its z is kept.
        moved.SetPosition({at.x + offset.x / distance * step, at.y + offset.y / distance * step, at.z});
        co_await engine::NextFrame();
    }
}

void BalloonDrop::StopPull() {
    if (pull_) StopCoroutine(pull_);
    pull_ = {};
}

void BalloonDrop::Teleport() {
    StopPull();
    if (auto* balloon = insertedObject.get()) {
        // Lock() is also the call that locks a free balloon in OnDrop, so it is made here only
        // while the balloon is locked.
        if (balloon->isLocked) balloon->Lock();
        balloon->AlignGhost();
        if (auto* ghost = balloon->Ghost()) ghost->gameObject().SetActive(true);
        if (balloon->image) balloon->image->SetEnabled(true);
    }
    Empty();
}

// Unlike Teleport, this leaves the ghost where it is and does not align it with the balloon.
void BalloonDrop::Release() {
    StopPull();
    if (auto* balloon = insertedObject.get()) {
        if (balloon->isLocked) balloon->Lock();
        if (balloon->image) balloon->image->SetEnabled(true);
    }
    Empty();
}

void BalloonDrop::Empty() {
    StopPull();
    insertedObject = nullptr;
    insertedValue = 0;
}

}  // namespace numbers
