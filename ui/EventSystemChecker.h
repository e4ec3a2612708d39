#pragma once
// Makes sure every screen has an input dispatcher: after each screen load, a screen without an
// InputDispatcher gets an object named "EventSystem" with one (its input module forced
// active). Put it on an object that survives screen changes (DontDestroy) so it sees them all.

#include "engine/scene/Component.h"

namespace ui {

class EventSystemChecker : public engine::Component {
public:
    void Awake() override;

    // The check itself, for the screen as it stands.
    static void EnsureDispatcher(engine::Engine& engine);
};

}  // namespace ui
