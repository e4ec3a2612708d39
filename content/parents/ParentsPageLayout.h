#pragma once
// The parts every parents' page shares, for the letters page (over the letters menu) and the
// numbers build's parents' screen: the back button "MenuButton" (top left), the "Parents" sign,
// on the letters page the two mode buttons, the about-the-game, about-us and like-the-app
// buttons with the about texts below them (left half), ParentsButtons and ParentsSceneScaler on
// the page object and ParentsLocalization on its last child "PageTexts". The right half is the
// caller's.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "parents/ParentsButtons.h"

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content {

struct ParentsPageParts {
    engine::GameObject* page = nullptr;
    engine::Button* menuButton = nullptr;
    engine::Button* likeTheAppButton = nullptr;
    parents::ParentsButtons* buttons = nullptr;
};

// A full-screen page under the parent.
ParentsPageParts BuildParentsPage(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                  parents::ParentsButtons::gameEnum game);

// Small layout pieces the parents' pages share.
engine::Text& ParentsLabel(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size, int fontSize);
// A card-shaped button with a label (named labelName) on it.
engine::Button& ParentsCardButton(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                  std::string labelName, engine::Vec2 position, engine::Vec2 size, engine::Color tint);

inline constexpr engine::Color kParentsInk{0.18f, 0.14f, 0.32f, 1};
inline constexpr engine::Color kParentsPaper{0.97f, 0.95f, 1.0f, 1};

}  // namespace content
