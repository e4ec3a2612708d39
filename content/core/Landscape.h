#pragma once
// The scenery behind the tasks, built under the parent (the game screen's canvas): the
// landscape "Landscape" with its BackgroundMover and three backgrounds of three layers each
// (children 0, 1, 2: far, middle, near), then the track "Track" in front of it. The mover runs
// in flat mode (the whole landscape moves, the track with it) and finds the object named
// "TaskHolder" when it starts, so the caller builds the task holder after this. The tiles
// cover kLandscapeScreens screens to the right, enough for a letters round of moves, or reach
// as far right of the screen's left edge as asked (canvas units).

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace content {

inline constexpr int kLandscapeScreens = 14;
inline constexpr int kBackgroundCount = 3;

// Returns the landscape (the mover's object); the track is its next sibling.
engine::GameObject& BuildLandscape(engine::Engine& engine, engine::GameObject* parent);
engine::GameObject& BuildLandscapeReaching(engine::Engine& engine, engine::GameObject* parent, float reach);

}  // namespace content
