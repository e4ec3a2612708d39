#pragma once
// A finger on the screen of a TestWorld: press, move and release through the engine's event
// system at the objects' places on the screen canvas (the object tagged "Canvas"), a frame
// after each step as a hand takes it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// Where the object's middle is on the screen.
inline engine::Vec2 ScreenOf(engine::Engine& engine, const engine::GameObject& object) {
    auto* canvas = engine.FindWithTag("Canvas")->GetComponent<engine::Canvas>();
    return canvas->WorldToScreen(object.transform().position().xy());
}

// A press and release at the point, then a frame.
inline void Tap(TestWorld& world, engine::Vec2 at) {
    world->events().PointerDown(at);
    world->events().PointerUp(at);
    world.Frame();
}

// A press at `start`, `moves` moves in even steps to `end` and the release there, a frame after each.
inline void Drag(TestWorld& world, engine::Vec2 start, engine::Vec2 end, int moves = 4) {
    world->events().PointerDown(start);
    world.Frame();
    for (int step = 1; step <= moves; ++step) {
        world->events().PointerMove(engine::Lerp(start, end, static_cast<float>(step) / static_cast<float>(moves)));
        world.Frame();
    }
    world->events().PointerUp(end);
    world.Frame();
}

}  // namespace testing_support
