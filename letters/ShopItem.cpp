/*
 * Turns a layout slot into a gift on sale by giving it a type, the matching atlas picture, a ready
 * draggable and its shop.
 */
#include "letters/ShopItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteAtlas.h"
#include "letters/GameManager.h"
#include "letters/Shop.h"

namespace letters {

void ShopItem::Awake() { TakeOwnParts(); }

// May run twice, from Awake and from Initialize; only unset references are filled, so the layout's
// choice stays.
void ShopItem::TakeOwnParts() {
    if (!draggable) draggable = GetComponent<core::Draggable>();
    if (!image) image = GetComponent<engine::Image>();
}

void ShopItem::Initialize(GiftType itemType, Shop* parentShop) {
    TakeOwnParts();  // the shop stocks while its layout is still being woken
    giftType_ = itemType;
    const auto* driver = GameManager::Instance();
    const auto* atlas = driver ? driver->giftSpriteAtlas : nullptr;
    if (image && atlas) image->sprite = atlas->GetSprite(quarn::enums::ToString(itemType));
    if (draggable) draggable->Initialize();
    parentShop_ = parentShop;
}

}  // namespace letters
