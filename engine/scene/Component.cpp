/*
 * Forwards a component's calls to its GameObject and Engine, and pairs OnEnable with OnDisable
 * when the component is switched. gameObject_ must be set before transform, engine or the routine
 * calls are used.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

Engine& Component::engine() const { return gameObject_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

bool Component::Invoke(std::string_view event) {
    for (const auto& handler : ClipEvents())
        if (handler.event == event) {
            handler.run(*this, event);
            return true;
        }
    return false;
}

bool Component::AnswersClipEvent(std::string_view event) const {
    for (const auto& handler : ClipEvents())
        if (handler.event == event) return true;
    return false;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new value is kept even when no hook runs here: before Awake, after teardown or while the
    // object is inactive.
    if (!awoken_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enableDelivered_) {
        // Marked before the hook, so an OnEnable that disables its own component still gets its
        // OnDisable.
        enableDelivered_ = true;
        OnEnable();
    } else if (!enabled && enableDelivered_) {
        enableDelivered_ = false;
        OnDisable();
    }
}

RoutineId Component::StartCoroutine(Routine routine) { return engine().StartRoutine(*this, std::move(routine)); }

void Component::StopCoroutine(RoutineId routine) { engine().StopRoutine(routine); }

void Component::StopAllCoroutines() { engine().StopRoutinesOf(*this); }

}  // namespace engine
