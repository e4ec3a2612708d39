/*
 * Takes a gift dropped on a train seat, charges for it, closes the shop's sale and starts the end
 * of the round. TrySetGift does the taking and paying, and OnDrop does the rest only when it
 * succeeds.
 */
#include "letters/GiftHolder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteAtlas.h"
#include "letters/GameManager.h"
#include "letters/Shop.h"
#include "letters/ShopItem.h"

namespace letters {

void GiftHolder::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

ShopItem* GiftHolder::HeldGift() const { return heldGift_.get(); }
// The conversion to Component needs the full ShopItem type, which the header only declares.
engine::Component* GiftHolder::heldGift() const { return heldGift_.get(); }

bool GiftHolder::TrySetGift(ShopItem* giftToSet) {
    if (!free_ || !giftToSet) return false;
    // Taken before anything else happens, so a second gift is refused and not charged.
    free_ = false;
    heldGift_ = giftToSet;
    heldGiftType_ = giftToSet->giftType();
    auto* driver = GameManager::Instance();
    if (image) {
        const auto* atlas = driver ? driver->giftSpriteAtlas : nullptr;
        if (atlas) image->sprite = atlas->GetSprite(quarn::enums::ToString(heldGiftType_));
        image->color.a = 1;  // the empty seat is an invisible drop target
        image->SetEnabled(true);
    }
    // The price goes in negated: a gift costing 30 changes the money by -30.
    if (driver) driver->ChangeMoneyAmount(-giftToSet->Price());
    return true;
}

void GiftHolder::OnDrop(engine::PointerEventData& eventData) {
    auto* dragged = eventData.pointerDrag.get();
    if (!dragged) return;
    auto* item = dragged->GetComponent<ShopItem>();
    // A press on a gift that may not be dragged (during the hints, after the sale) is no drag.
    auto* drag = item ? item->Draggable() : nullptr;
    // TrySetGift stands last because it takes the seat and the money; the earlier tests must rule
    // out a false drag first.
    if (!drag || !drag->beingDragged() || !TrySetGift(item)) return;
    drag->Deactivate(false);
    if (auto* shop = item->ParentShop()) {
        shop->StopTutorial();
        shop->CloseSale();
    }
    if (auto* driver = GameManager::Instance()) StartCoroutine(driver->EndRound());
}

}  // namespace letters
