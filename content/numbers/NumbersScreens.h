#pragma once
// Pieces of the numbers build's screens, built by their layouts under the screen's canvas:
//   BuildNumbersScoreScreen   "ScoreScreen": percentage, praise, three stars, the character's
//                             thumbs-up, "ContinueButton"; its content starts hidden
//   AddAnimalHolders          an AnimalHolder on each seat of the train (its first child
//                             "AnimalSpot" takes the animal), listed in the train holder
//   BuildIntroScreen          "IntroScreen" of the menu screen (IntroLayout.cpp)

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace core {
class TobbuTrainHolder;
}

namespace numbers {
class IntroScreen;
class NumberloopScoreScreen;
}  // namespace numbers

namespace content {

numbers::NumberloopScoreScreen& BuildNumbersScoreScreen(engine::Engine& engine, engine::GameObject& canvas);
void AddAnimalHolders(core::TobbuTrainHolder& train);
// `menuObjects` is the menu's content, shown again by the intro's home button.
numbers::IntroScreen& BuildIntroScreen(engine::Engine& engine, engine::GameObject& canvas, engine::GameObject* menuObjects);

}  // namespace content
