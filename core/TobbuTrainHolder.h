#pragma once
// The train with the character Tobbu: the character's reactions with their cheer sounds, the
// train's and chimney's driving animations, and the seats for gifts and animals.
//
//   PlayRandomTobbuCorrectAnswerAnimation   one of HappyTrigger+"cheer1", PartyTrigger+"cheer2",
//                                           CheerTrigger+"cheer3", equally likely; the sound
//                                           comes from the round driver's AudioManager
//   PlayTobbuWrongAnswerAnimation           FailTrigger
//   ToggleTrainMove(b)                      train bool "MoveTrain", chimney bool "Move"

#include "core/TrainSeats.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace core {

class TobbuTrainHolder : public engine::Component {
public:
    // --- Layout configuration
    engine::Ref<engine::Animator> tobbuAnimator;
    engine::Ref<engine::Animator> trainAnimator;
    engine::Ref<engine::Animator> chimneyAnimator;
    std::vector<engine::Ref<GiftSeat>> giftHolders;      // in seat order
    std::vector<engine::Ref<AnimalSeat>> animalHolders;  // in seat order
    engine::Ref<engine::AudioSource> audioSource;       // else the player on the holder's object

    void PlayRandomTobbuCorrectAnswerAnimation();
    void PlayTobbuWrongAnswerAnimation();
    void ToggleTrainMove(bool moveTrain);

    // The gift held by each gift seat, in seat order; null for an empty seat (or a gift of
    // another type than asked for).
    template <typename Gift>
    std::vector<Gift*> GetGifts() const;
    // The GiftType value held by each gift seat, -1 for an empty seat.
    std::vector<int> GetGiftNumbers() const;
    // The AnimalType value on each animal seat, -1 for an empty seat.
    std::vector<int> GetAnimalNumbers() const;
    // Sets the bool "Emote" of the sitting animator of every seated animal.
    void SetAnimalSittingEmoteState(bool emote);

    void ControlAnimalSetting(bool canSetAnimal) { canSetAnimal_ = canSetAnimal; }
    bool CanSetAnimal() const { return canSetAnimal_; }

    void Awake() override;

private:
    bool canSetAnimal_ = true;
};

template <typename Gift>
std::vector<Gift*> TobbuTrainHolder::GetGifts() const {
    std::vector<Gift*> gifts;
    gifts.reserve(giftHolders.size());
    for (const auto& seat : giftHolders) gifts.push_back(seat ? dynamic_cast<Gift*>(seat->heldGift()) : nullptr);
    return gifts;
}

}  // namespace core
