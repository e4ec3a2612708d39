/*
 * Builds the button as an object with a coloured image and a child text for the cross, and returns
 * the button component so that the caller can attach its own listener.
 */
#include "content/CloseButton.h"

#include "content/Controls.h"
#include "content/Layout.h"
#include "engine/ui/Text.h"

namespace content {

engine::Button& AddCloseButton(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position) {
    auto& object = Place(engine, parent, std::move(name), position, {kCloseButtonSize, kCloseButtonSize});
    AddControlImage(engine, object, ControlShape::Button, kCloseColour);
    auto& cross = Place(engine, object, "Caption", {0, 6}, {kCloseButtonSize, kCloseButtonSize}).AddComponent<engine::Text>();
    cross.text = "\u2715";
    cross.fontSize = 60;
    cross.bold = true;
    cross.color = {1, 1, 1, 1};
    // The cross covers the whole button and would otherwise be a pointer target itself.
    cross.raycastTarget = false;
    return object.AddComponent<engine::Button>();
}

}  // namespace content
