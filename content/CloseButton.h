#pragma once
// The one close button of every popup, gate and menu card: a round red button with a white cross,
// drawn in its panel's top right corner. Its caption is the object "Caption" (the cross).
//
//   auto& close = content::AddCloseButton(engine, card, "Close", {card.x / 2 - 75, card.y / 2 - 75});
//   close.onClick.AddPersistentListener(...);

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Button.h"

#include <string>

namespace content {

inline constexpr float kCloseButtonSize = 110;
// Dark enough that the white cross stands out from it (contrast above 4.5:1).
inline constexpr engine::Color kCloseColour{0.75f, 0.22f, 0.17f, 1};

engine::Button& AddCloseButton(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position);

}  // namespace content
