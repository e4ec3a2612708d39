#pragma once
// A screen's user-interface input dispatcher: the object that carries the screen's input
// settings to the engine's event system (which turns pointer and key input into events for
// every screen). When it becomes active it applies its drag threshold. forceModuleActive says
// that its pointer-and-keyboard module runs whatever the focus, which the engine's event system
// always does.

#include "engine/scene/Component.h"

namespace ui {

class InputDispatcher : public engine::Component {
public:
    float dragThreshold = 10;  // canvas pixels
    bool forceModuleActive = false;

    void OnEnable() override;
};

}  // namespace ui
