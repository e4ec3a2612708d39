#pragma once
// How the automation driver sees the screen: objects found by path, whether they are shown,
// what their label says, which one a finger would hit and where that is on the screen.
//
// A PATH is object names joined by "/" and matches an object whose path from its screen root
// ends with those names ("TapButton/Caption" matches Canvas/TapButton/Caption); a PATH that
// starts with "/" must match the whole path from the root.
//
// Shown: the object is active in the hierarchy and not being destroyed, the enclosing canvas
// groups' alphas multiply to more than 0, and if the object has a graphic, that graphic is
// enabled with a colour alpha above 0. An object without a graphic (a container) is shown by
// the first two rules alone.

#include "engine/scene/Math.h"

#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace app {

bool MatchesPath(const engine::GameObject& object, std::string_view path);
// Every object the path matches, shown or not, in tree order.
std::vector<engine::GameObject*> FindByPath(const engine::Engine& engine, std::string_view path);
// The shown ones of those, in tree order (inactive subtrees are not walked).
std::vector<engine::GameObject*> FindShownByPath(const engine::Engine& engine, std::string_view path);
bool IsShown(const engine::GameObject& object);
// The object's label: its own text, else the first text below it (shown or not); null if none.
const engine::Text* LabelOf(const engine::GameObject& object);
// Of the candidates, the one drawn last (what lies on top); null for none. Those whose centre
// lies on the screen come first (a finger cannot reach the next task waiting off screen); only
// when none does is the topmost of all taken. Objects on no canvas count as drawn below every
// canvas.
engine::GameObject* Topmost(const engine::Engine& engine, const std::vector<engine::GameObject*>& candidates);
// The object's centre in screen pixels, through its canvas (as the front end shows it).
engine::Vec2 ScreenCentre(engine::GameObject& object);

}  // namespace app
