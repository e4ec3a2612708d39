// The letters game's seat component on each gift seat of the shared train layout.

#include "content/core/Train.h"
#include "content/letters/RoundEndScreens.h"
#include "core/TobbuTrainHolder.h"
#include "letters/GiftHolder.h"

#include <fmt/format.h>

namespace content {

void AddGiftHolders(core::TobbuTrainHolder& train) {
    for (int seat = 1; seat <= kGiftSeatCount; ++seat)
        if (auto* object = train.gameObject().FindDeep(fmt::format("GiftSeat{}", seat)))
            train.giftHolders.emplace_back(&object->AddComponent<letters::GiftHolder>());
}

}  // namespace content
