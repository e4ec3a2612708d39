#pragma once
// The game screen's controls that both games share, built under the screen's canvas (in this
// order, so later ones draw over earlier ones):
//   BuildRepeatButton    "RepeatButton" at the top left: RepeatButtonBehavior -> the round
//                        driver of the game being played speaks the description again
//   BuildPauseControls   "PauseButton" at the top right (its click sound) and "PauseScreen": the
//                        backdrop "BG", the panel "PauseImage" with "ContinueButton",
//                        "HomeButton" (the driver's RestartGame) and "MusicButton"
// Their pictures are the atlas "LetterloopUI" (LettersUiSprites.h); UiPicture places one.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>
#include <string_view>

namespace core {
class PauseMenu;
class RepeatButtonBehavior;
}  // namespace core

namespace content {

// A picture of the atlas "LetterloopUI" at that local position with that rectangle.
engine::Image& UiPicture(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                         engine::Vec2 size, std::string_view sprite);
core::RepeatButtonBehavior& BuildRepeatButton(engine::Engine& engine, engine::GameObject& canvas);
core::PauseMenu& BuildPauseControls(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace content
