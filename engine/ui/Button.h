#pragma once
// A button: a click on it (press and release over it without a drag) runs its click
// listeners when it is interactable. Layouts wire persistent listeners, which run first;
// components add runtime listeners, which onClick.RemoveAllListeners() drops.

#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
