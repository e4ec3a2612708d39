/*
 * Seats a dropped animal on the train and then starts the end of the round. OnDrop filters what
 * was dropped, TrySetAnimal decides and changes the state, and the train holder's permission is
 * shared by its seats, so one boarding can block the others.
 */
#include "numbers/AnimalHolder.h"

#include "core/TobbuTrainHolder.h"
#include "engine/scene/GameObject.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/StationAnimal.h"

namespace numbers {

void AnimalHolder::OnEnable() {
    if (!tobbuTrainHolder_) tobbuTrainHolder_ = gameObject().GetComponentInParent<core::TobbuTrainHolder>();
}

engine::Animator* AnimalHolder::sittingAnimator() const {
    return heldAnimal_ ? heldAnimal_->SittingEmoteAnimator.get() : nullptr;
}

bool AnimalHolder::TrySetAnimal(StationAnimal* animalToSet) {
    // Both refusals come before the first change, so a false result leaves the seat, the animal
    // and the train as they were.
    if (!free_ || !animalToSet) return false;
    if (!tobbuTrainHolder_ || !tobbuTrainHolder_->CanSetAnimal()) return false;
    tobbuTrainHolder_->ControlAnimalSetting(false);
    free_ = false;
    heldAnimal_ = animalToSet;
    // The type is stored apart from the reference, so the seat's number does not depend on the
    // animal object.
    heldAnimalType_ = animalToSet->GetAnimalType();
    if (animalToSet->Image) animalToSet->Image->SetEnabled(false);
    if (animalToSet->SitPose) animalToSet->SitPose->SetEnabled(true);
    if (auto* drag = animalToSet->Draggable()) {
        auto* spot = gameObject().child(0);
        // Without a child to sit on, the animal is attached to the seat's own transform.
        drag->Deactivate(spot ? spot->transform() : transform());
        drag->DisableDragging();
    }
    return true;
}

void AnimalHolder::OnDrop(engine::PointerEventData& eventData) {
    auto* dragged = eventData.pointerDrag.get();
    auto* animal = dragged ? dragged->GetComponent<StationAnimal>() : nullptr;
    // Only an animal really being dragged boards (not one the station has closed).
    auto* drag = animal ? animal->Draggable() : nullptr;
    // The drag state is checked before seating, because TrySetAnimal ends the dragging. EndRound
    // is started only when the animal was really seated.
    if (!drag || !drag->beingDragged() || !TrySetAnimal(animal)) return;
    if (auto* driver = NumberloopGameManager::Instance()) StartCoroutine(driver->EndRound());
}

}  // namespace numbers
