#pragma once
// The letters game screen's parts that close a round and a game, built by the game screen's
// layout (LettersGameScreen.cpp) under its canvas:
//   AddGiftHolders       a GiftHolder on each gift seat of the train, listed in its holder, showing
//                        its gift as a kGiftOnTrain picture "Gift" on the wagon
//   BuildScoreScreen     "ScoreScreen" (the shared layout, content/core/ScoreScreenLayout.h):
//                        percentage, praise, three medals "Medal1".."Medal3" that sound, the
//                        character's thumbs-up ("ThumbsUpTrigger"), the continue button
//   BuildSuccessScreen   "SuccessScreen": trophy view with money and time, then the character
//                        and the giraffe ("PresentAnimation") handing over the six gifts, the
//                        replay button
// Both screens' content starts hidden; the round driver shows it.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace core {
class TobbuTrainHolder;
}

namespace letters {
class ScoreScreen;
class SuccessScreen;
}  // namespace letters

namespace content {

// The side of a bought gift on the train, in canvas pixels: as large as six gifts side by side
// on the wagon allow, so a child sees what it bought.
inline constexpr float kGiftOnTrain = 96;

void AddGiftHolders(core::TobbuTrainHolder& train);
letters::ScoreScreen& BuildScoreScreen(engine::Engine& engine, engine::GameObject& canvas);
letters::SuccessScreen& BuildSuccessScreen(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace content
