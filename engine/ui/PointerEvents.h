#pragma once
// What the event system tells components about the pointer, and the handler interfaces that a
// component inherits to hear of it. An event goes to the first object, from the object under
// the pointer up through its parents, that has an enabled component implementing the handler;
// every enabled component of that object implementing it gets the call.

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

struct PointerEventData {
    Vec2 screenPosition;   // where the pointer is, in screen pixels (origin bottom-left)
    Vec2 position;         // where the pointer is, in world (canvas) pixels
    Vec2 pressPosition;    // world position of the press
    Vec2 delta;            // world movement since the last event; for the first drag, since the press
    Vec2 scrollDelta;      // a wheel's turn: notches, y positive away from the user (scroll events only)
    Ref<GameObject> pointerPress;           // the object that took the press (down or click handler)
    Ref<GameObject> pointerDrag;            // the object being dragged, or that would be
    Ref<GameObject> pointerPressRaycast;    // the topmost raycast target at the press
    Ref<GameObject> pointerCurrentRaycast;  // the topmost raycast target under the pointer now
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

// The wheel turned over the object (scrollDelta).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// Selection: a press selects the first object upward with a select handler (or nothing) and
// deselects the one selected before. Text fields take their focus this way.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace events {

// The first object from `from` up through its parents with an enabled component implementing
// Handler, or null.
template <typename Handler>
GameObject* FindHandler(GameObject* from) {
    for (auto* object = from; object; object = object->parent())
        for (const auto& component : object->components())
            if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
    return nullptr;
}

// Calls every enabled Handler of the object; returns whether there was one.
template <typename Handler, typename Call>
bool Execute(GameObject* object, Call&& call) {
    if (!object) return false;
    bool handled = false;
    // Index loop: a handler may add components to its object.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        auto* component = object->components()[i].get();
        if (!component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            call(*handler);
            handled = true;
        }
    }
    return handled;
}

}  // namespace events

}  // namespace engine
