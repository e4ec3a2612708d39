/*
 * Builds the launcher's labels, captioned buttons, popups and text fields. Each helper places a
 * new object under the given parent, adds its components and returns references for the caller to
 * fill and wire. Texts start out without words, and nothing is hidden here.
 */
#include "content/Controls.h"
#include "content/launcher/LauncherWidgets.h"

#include "content/Layout.h"
#include "engine/ui/Image.h"

namespace content::launcher {

engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                    engine::Vec2 size, int fontSize, engine::Color colour) {
    auto& label = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.color = colour;
    // A touch on a caption has to reach the button or field beneath it, so the text itself takes
    // none.
    label.raycastTarget = false;
    return label;
}

CaptionedButton MakeButton(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size, engine::Color colour, int fontSize, std::function<void()> onClick) {
    auto& object = Place(engine, parent, std::move(name), position, size);
    AddControlImage(engine, object, ControlShape::Button, colour);
    auto& button = object.AddComponent<engine::Button>();
    button.onClick.AddPersistentListener(std::move(onClick));
    // Leaves 12 units free at each side and 6 above and below: a 420 by 96 button gets a 396 by 84
    // caption.
    auto& caption = Label(engine, object, "Caption", {0, 0}, {size.x - 24, size.y - 12}, fontSize);
    return {button, caption};
}

// The panel is a child of the layer, so switching the layer off hides both. The popup comes back
// active; a caller that wants it closed at first must deactivate it.
Popup MakePopup(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 panelSize) {
    // Wide enough for the widest screen the canvas is scaled to.
    auto& layer = Place(engine, parent, std::move(name), {0, 0}, {4000, 3000});
    layer.AddComponent<engine::Image>().color = {0, 0, 0, 0.55f};
    auto& panel = Place(engine, layer, "Panel", {0, 0}, panelSize);
    AddControlImage(engine, panel, ControlShape::Panel, kPanelColour);
    return {layer, panel};
}

TextField MakeTextField(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                        engine::Vec2 size, int fontSize) {
    auto& object = Place(engine, parent, std::move(name), position, size);
    AddControlImage(engine, object, ControlShape::Field, {1, 1, 1, 1});
    auto& text = Label(engine, object, "Text", {0, 0}, {size.x - 30, size.y}, fontSize);
    text.alignment = engine::TextAlignment::MiddleLeft;
    // Same rectangle and alignment as the text, so the hint stands exactly where typing begins.
    auto& placeholder = Label(engine, object, "Placeholder", {0, 0}, {size.x - 30, size.y}, fontSize, {0.4f, 0.4f, 0.46f, 1});
    placeholder.alignment = engine::TextAlignment::MiddleLeft;
    auto& field = object.AddComponent<engine::InputField>();
    field.textComponent = &text;
    field.placeholder = &placeholder;
    return {field, text, placeholder};
}

}  // namespace content::launcher
