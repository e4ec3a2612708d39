#pragma once
// Pieces of the numbers build's screens, built by their layouts under the screen's canvas:
//   BuildNumbersScoreScreen   "ScoreScreen" (the shared layout, content/core/ScoreScreenLayout.h):
//                             percentage, praise "StarLabel", three stars "Star1".."Star3", the
//                             character's thumbs-up, "ContinueButton"; its content starts hidden
//   AddAnimalHolders          an AnimalHolder on each seat of the train (its first child
//                             "AnimalSpot" takes the animal), listed in the train holder
//   BuildIntroScreen          "IntroScreen" of the menu screen (IntroLayout.cpp)
//   AddMenuScene              the scenery behind the menu and the intro: sky, hills, meadow
//                             (MenuScene.cpp)

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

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
// Under a panel that covers the screen, before the panel's other children; the panel's own
// backdrop takes the sky's colour.
inline constexpr engine::Color kMenuSkyColour{0.62f, 0.82f, 0.95f, 1};
void AddMenuScene(engine::Engine& engine, engine::GameObject& panel);

}  // namespace content
