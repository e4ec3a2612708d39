#pragma once
// A gift on sale in the shop. The layout sets its price; the shop gives it its gift type when
// it stocks (Initialize), which shows the gift's picture from the driver's gift atlas and makes
// the item draggable. A gift seat on the train takes it on a drop (GiftHolder).

#include "core/Draggable.h"
#include "core/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace letters {

class Shop;

class ShopItem : public engine::Component {
public:
    using GiftType = quarn::enums::GiftType;

    // --- Layout configuration
    int price = 0;
    engine::Ref<core::Draggable> draggable;  // else the one on the item's object
    engine::Ref<engine::Image> image;        // else the one on the item's object

    int Price() const { return price; }
    GiftType giftType() const { return giftType_; }
    core::Draggable* Draggable() const { return draggable.get(); }
    Shop* ParentShop() const { return parentShop_.get(); }
    void SetParentShop(Shop* shop) { parentShop_ = shop; }

    void Initialize(GiftType itemType, Shop* parentShop);

    void Awake() override;

private:
    void TakeOwnParts();

    GiftType giftType_ = GiftType::None;
    engine::Ref<Shop> parentShop_;
};

}  // namespace letters
