#pragma once
// What a child would see as a broken screen, found from the object tree: a control (a button a
// finger can reach, or a shown text) that reaches past the screen's edge, two controls that
// overlap, or a text lying on a button it does not belong to; and a picture that would be drawn
// as its placeholder. Used by the screen-shape tests and the screen tour (app --tour), at every
// stop.

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// An object's rectangle on its canvas, in canvas pixels (origin bottom left), as drawn: through
// every parent's position, turn and scale.
struct CanvasBox {
    float left, bottom, right, top;
};
CanvasBox CanvasBoxOf(const engine::GameObject& object);
// Controls may touch; they overlap when they share more than this many canvas pixels each way.
inline constexpr float kOverlapTolerance = 2;
bool Overlap(const CanvasBox& a, const CanvasBox& b, float tolerance = kOverlapTolerance);

// One line per fault, naming the objects by their paths; empty when the screen is whole.
std::vector<std::string> LayoutFaults(engine::Engine& engine);

// The shown pictures whose sprite has no picture (no file, no pixels), which the window draws as
// placeholders: "atlas/sprite" (or the sprite's name alone) once each, in tree order.
std::vector<std::string> PlaceholdersShown(const engine::Engine& engine);

}  // namespace app
