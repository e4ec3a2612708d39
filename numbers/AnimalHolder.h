#pragma once
// One animal seat on the train (listed in the train holder's animalHolders, in seat order). Its
// first child receives the seated animal.
//
//   drop of a station animal on the seat -> OnDrop: the train must allow a new animal and the
//   seat be free -> TrySetAnimal: seat taken, animal seated (seated picture, child of the seat,
//   no more dragging) -> NumberloopGameManager::EndRound runs as a routine of this seat
//
// A drop on a taken seat, of anything that is no animal, or a second one at the same station
// does nothing: the dragged animal's ghost glides back to the platform.

#include "core/Enums.h"
#include "core/TrainSeats.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace core {
class TobbuTrainHolder;
}

namespace numbers {

class StationAnimal;

class AnimalHolder : public core::AnimalSeat, public engine::IDropHandler {
public:
    using AnimalType = quarn::enums::AnimalType;

    bool Free() const { return free_; }
    StationAnimal* HeldAnimal() const { return heldAnimal_.get(); }

    // Seats the animal if the seat is free and the train allows one; returns whether it did.
    bool TrySetAnimal(StationAnimal* animalToSet);
    void OnDrop(engine::PointerEventData& eventData) override;

    // --- AnimalSeat
    int heldAnimalNumber() const override { return static_cast<int>(heldAnimalType_); }
    engine::Animator* sittingAnimator() const override;

    void OnEnable() override;

private:
    bool free_ = true;
    engine::Ref<StationAnimal> heldAnimal_;
    AnimalType heldAnimalType_ = AnimalType::None;
    engine::Ref<core::TobbuTrainHolder> tobbuTrainHolder_;
};

}  // namespace numbers
