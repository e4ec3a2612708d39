#pragma once
// The train with the character Tobbu, built under the parent (the game screen's canvas): the
// engine "Train" with its TobbuTrainHolder, the character "Tobbu" (triggers HappyTrigger,
// PartyTrigger, CheerTrigger, FailTrigger), the chimney with its smoke (bool "Move"), the
// driving animation (bool "MoveTrain") and six empty gift seats "GiftSeat1".."GiftSeat6" on the
// wagon. The game adds its seat components to the seats and lists them in the holder's
// giftHolders. Call it inside a layout builder, so the holder wakes with its animators set.

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace content {

inline constexpr int kGiftSeatCount = 6;

engine::GameObject& BuildTrain(engine::Engine& engine, engine::GameObject* parent);

}  // namespace content
