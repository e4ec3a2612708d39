#pragma once
// The train with the character Tobbu, built under the parent (the game screen's canvas): the
// root "Train" with its TobbuTrainHolder, running to the right (the wagon behind, the
// locomotive in front), the character "Tobbu" in the locomotive's cab (triggers HappyTrigger,
// PartyTrigger, CheerTrigger, FailTrigger), the chimney with its smoke (bool "Move"), the
// driving animation (bool "MoveTrain") and six empty gift seats "GiftSeat1".."GiftSeat6" on the
// wagon. The game adds its seat components to the seats and lists them in the holder's
// giftHolders. Call it inside a layout builder, so the holder wakes with its animators set.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace content {

inline constexpr int kGiftSeatCount = 6;

engine::GameObject& BuildTrain(engine::Engine& engine, engine::GameObject* parent);
// The same train as a picture only (a menu's scene): no animators, seats or holder, rolling in
// from the left edge, shifted that far left of where the game's train stands. The parent
// covers the screen and is centred on it.
engine::GameObject& BuildTrainPicture(engine::Engine& engine, engine::GameObject& parent, float shiftLeft = 0);
// The locomotive alone with Tobbu in its cab, as a picture (the parents' page): centred at
// `position` of the parent, `scale` times the game's size.
engine::GameObject& BuildLocomotivePicture(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 position,
                                           float scale = 1);
// Beside the character in the cab, in the coordinates of a parent like the canvas: where a sign
// meant for the character (the wrong-answer mark) stands clear of the tasks.
engine::Vec2 CharacterMarkPosition(engine::Engine& engine);
// The middle of the gift seats on the wagon, in the same coordinates: where the shop's hint
// carries a gift to.
engine::Vec2 GiftSeatsCentre(engine::Engine& engine);

}  // namespace content
