#pragma once
// Small helpers every layout uses: placing objects, the screen's canvas, and anchoring controls
// to the screen's corners and edges so that every screen shape shows them whole.
//
// Layouts are drawn for 1920 x 1080 canvas pixels. A screen canvas (AddScreenCanvas) keeps that
// whole area on every screen and grows along the side the screen has more of: 1920 x 1440 on a
// 4:3 screen, 1920 x 1080 on 16:9, 2400 x 1080 on 20:9. Content laid out in the middle 1920 x
// 1080 (the play area) is therefore always seen whole and at one scale; controls that belong to
// the screen's edges (money, pause, repeat, the train) are placed with PlaceAnchored, which
// measures from the real edges.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

#include <string>

namespace engine {
class Canvas;
}

namespace content {

// The area every layout is drawn for, in canvas pixels.
inline constexpr engine::Vec2 kPlayArea{1920, 1080};

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// A new child of the parent at that local position (canvas pixels) with that rectangle.
engine::GameObject& Place(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                          engine::Vec2 size);

// The canvas of a screen's root object, scaled so that the play area fits the screen whole.
engine::Canvas& AddScreenCanvas(engine::GameObject& root);

// The screen's size in the canvas pixels of a screen canvas (at least the play area each way).
engine::Vec2 ScreenSize(const engine::Engine& engine);

// The local position, in a parent that covers the screen and is centred on it (the canvas, a
// full-screen panel), of a rectangle of `size` whose anchored corner or edge lies `inset` in
// from the screen's: inset.x from the left or right edge, inset.y down from the top or up from
// the bottom; along a centred axis the inset is an offset from the middle (x right, y up).
engine::Vec2 Anchored(const engine::Engine& engine, Anchor anchor, engine::Vec2 inset, engine::Vec2 size);

// Place() at the Anchored() position.
engine::GameObject& PlaceAnchored(engine::Engine& engine, engine::GameObject& parent, std::string name, Anchor anchor,
                                  engine::Vec2 inset, engine::Vec2 size);

// The largest scale, never above 1, at which a block of `content` size fits into `box`.
float FitScale(engine::Vec2 content, engine::Vec2 box);

}  // namespace content
