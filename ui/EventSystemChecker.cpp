#include "ui/EventSystemChecker.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/InputDispatcher.h"

namespace ui {

void EventSystemChecker::Awake() {
    // The engine keeps its screen-load listeners; the handle cuts this one when the checker goes.
    engine().OnScreenLoaded([self = engine::Ref(*this)](int) {
        if (self) EnsureDispatcher(self->engine());
    });
}

void EventSystemChecker::EnsureDispatcher(engine::Engine& engine) {
    if (engine.FindObjectOfType<InputDispatcher>(true)) return;
    auto& object = engine.CreateObject("EventSystem");
    object.AddComponent<InputDispatcher>().forceModuleActive = true;
}

}  // namespace ui
