// The letters game's seat component on each gift seat of the shared train layout, and the
// picture that shows the bought gift as the wagon's load.

#include "content/Layout.h"
#include "content/core/Train.h"
#include "content/letters/RoundEndScreens.h"
#include "core/TobbuTrainHolder.h"
#include "engine/ui/Image.h"
#include "letters/GiftHolder.h"

#include <fmt/format.h>

namespace content {
namespace {

// The wagon's body in its rectangle (wagon-local canvas pixels): the picture's blue box spans
// 460 of its 480 pixels, its top rim lies 75 above the middle.
constexpr float kWagonBody = 460;
constexpr float kWagonRim = 75;

}  // namespace

void AddGiftHolders(core::TobbuTrainHolder& train) {
    // Six gifts side by side over the wagon's body, standing on its rim; neighbours overlap a
    // little, their seats (the drop targets) do not.
    const float step = (kWagonBody - kGiftOnTrain) / float(kGiftSeatCount - 1);
    for (int seat = 1; seat <= kGiftSeatCount; ++seat) {
        auto* object = train.gameObject().FindDeep(fmt::format("GiftSeat{}", seat));
        if (!object) continue;
        const float x = (kGiftOnTrain - kWagonBody) / 2 + step * float(seat - 1);
        object->transform().localPosition = {x, kWagonRim + kGiftOnTrain / 2, 0};
        object->transform().size = {step, kGiftOnTrain + 30};
        auto& gift = Place(object->engine(), *object, "Gift", {0, 0}, {kGiftOnTrain, kGiftOnTrain})
                         .AddComponent<engine::Image>();
        gift.preserveAspect = true;
        gift.raycastTarget = false;
        gift.SetEnabled(false);
        auto& holder = object->AddComponent<letters::GiftHolder>();
        holder.image = &gift;
        train.giftHolders.emplace_back(&holder);
    }
}

}  // namespace content
