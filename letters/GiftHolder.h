#pragma once
// A gift seat on the train (listed in the train holder's giftHolders, in seat order).
//
//   drop of a shop item on the seat -> OnDrop -> TrySetGift: seat taken, gift shown, price paid
//     -> item hidden in the shop, the shop's hints end, its other gifts stop being draggable
//     -> GameManager::EndRound runs as a routine of this seat
//
// A taken seat refuses every later gift (the dropped gift glides back to the shop). The money
// is not checked: a dearer gift leaves a negative amount. The seat keeps the gift's type itself,
// because the shop that sold it (and so the item) is destroyed two rounds later, while the
// success screen still shows every seat's gift.

#include "core/Enums.h"
#include "core/TrainSeats.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace letters {

class ShopItem;

class GiftHolder : public core::GiftSeat, public engine::IDropHandler {
public:
    using GiftType = quarn::enums::GiftType;

    // --- Layout configuration
    engine::Ref<engine::Image> image;  // shows the held gift; else the seat's own picture

    bool Free() const { return free_; }
    ShopItem* HeldGift() const;
    GiftType heldGiftType() const { return heldGiftType_; }

    // Places the gift if the seat is free; returns whether it did.
    bool TrySetGift(ShopItem* giftToSet);
    void OnDrop(engine::PointerEventData& eventData) override;

    // --- GiftSeat
    int heldGiftNumber() const override { return static_cast<int>(heldGiftType_); }
    engine::Component* heldGift() const override;

    void Awake() override;

private:
    bool free_ = true;
    engine::Ref<ShopItem> heldGift_;
    GiftType heldGiftType_ = GiftType::None;
};

}  // namespace letters
