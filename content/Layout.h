#pragma once
// Small helpers every layout uses.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <string>

namespace content {

// A new child of the parent at that local position (canvas pixels) with that rectangle.
engine::GameObject& Place(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                          engine::Vec2 size);

}  // namespace content
