#pragma once
// The launcher screen's building blocks: labels, buttons with a caption, popups over a
// darkened screen, text fields. One look for every panel of the screen.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace content::launcher {

inline constexpr engine::Color kPanelColour{0.98f, 0.96f, 0.9f, 1};
inline constexpr engine::Color kInkColour{0.15f, 0.15f, 0.25f, 1};
inline constexpr engine::Color kActionColour{0.35f, 0.7f, 0.4f, 1};
inline constexpr engine::Color kQuietColour{0.8f, 0.8f, 0.82f, 1};
inline constexpr engine::Color kWarningColour{0.9f, 0.45f, 0.35f, 1};
inline constexpr engine::Color kLinkColour{0.45f, 0.68f, 0.98f, 1};
inline constexpr engine::Color kSelectedColour{1, 0.84f, 0.35f, 1};

engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                    engine::Vec2 size, int fontSize, engine::Color colour = kInkColour);

struct CaptionedButton {
    engine::Button& button;
    engine::Text& caption;
    engine::GameObject& object() const { return button.gameObject(); }
};
// A coloured button with a caption that fills it; the click runs `onClick`.
CaptionedButton MakeButton(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size, engine::Color colour, int fontSize, std::function<void()> onClick);

// A popup: a full-screen darkening layer (the returned object, which catches every touch
// beneath it) holding a centred panel of the given size.
struct Popup {
    engine::GameObject& layer;
    engine::GameObject& panel;
};
Popup MakePopup(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 panelSize);

struct TextField {
    engine::InputField& field;
    engine::Text& text;
    engine::Text& placeholder;
};
TextField MakeTextField(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                        engine::Vec2 size, int fontSize);

}  // namespace content::launcher
