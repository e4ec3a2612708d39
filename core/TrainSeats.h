#pragma once
// The seats on the train as the train holder sees them. The games' seat components derive
// from these (the letters GiftHolder from GiftSeat, the numbers AnimalHolder from AnimalSeat)
// and are listed in the train holder's giftHolders / animalHolders in seat order.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace core {

class GiftSeat : public engine::Component {
public:
    // The GiftType value of the gift on the seat, -1 when it is empty.
    virtual int heldGiftNumber() const = 0;
    // The gift on the seat (the game's shop item component), null when it is empty.
    virtual engine::Component* heldGift() const = 0;
};

class AnimalSeat : public engine::Component {
public:
    // The AnimalType value of the animal on the seat, -1 when it is empty.
    virtual int heldAnimalNumber() const = 0;
    // The sitting animator of the animal on the seat, null when it is empty.
    virtual engine::Animator* sittingAnimator() const = 0;
};

}  // namespace core
