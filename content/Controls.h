#pragma once
// The one look of the app's controls: rounded buttons with a thick lower edge and a soft shadow,
// rounded panels for popups, cards and screens, and sunk-in fields for what is typed or shown.
// Each shape is one white picture of our own (pictures/drawn/<shape>.svg, atlas "Controls"),
// drawn as a sliced image, so its corners stay round at any size, and tinted by the image's
// colour, so one picture makes a button of every colour.
//
//   AddControlImage(engine, object, ControlShape::Button, {0.35f, 0.7f, 0.4f, 1});

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace content {

inline constexpr const char* kControlsAtlas = "Controls";

enum class ControlShape { Button, Panel, Field };

// The shape's sprite (the atlas is registered with each shape's border on first use).
const engine::Sprite* ControlSprite(engine::Engine& engine, ControlShape shape);

// The image takes the shape: its sprite, sliced; its colour stays.
engine::Image& ShapeImage(engine::Engine& engine, engine::Image& image, ControlShape shape);

// A new image of the shape and colour on the object.
engine::Image& AddControlImage(engine::Engine& engine, engine::GameObject& object, ControlShape shape,
                               engine::Color colour);

// A board with a coloured frame, as the score screens have: the object becomes a panel in the
// frame's colour, and its new child "Face", inset by kFrameWidth, a field in the face's colour
// (children added later lie on it). Returns the face's image.
inline constexpr float kFrameWidth = 14;
inline constexpr engine::Color kFrameColour{0.98f, 0.66f, 0.15f, 1};  // the boards' and the gate's warm orange
engine::Image& AddFramedPanel(engine::Engine& engine, engine::GameObject& object, engine::Color frame,
                              engine::Color face);

}  // namespace content
