#pragma once
// Base of the controls a child works (button, drop-down, input field): the interactable flag.
// A control that is not interactable, or lies under a canvas group that is not, ignores the
// pointer's clicks; its graphic still catches the touch, so nothing below it reacts either.
// While the finger holds an interactable control and has not left it or started a drag, the
// control is pressed (the window draws it pushed in).

#include "engine/scene/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool IsPressed() const;
};

}  // namespace engine
