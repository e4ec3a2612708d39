#pragma once
// The game screen's repeat button: a press asks the round driver of the game being played to
// speak the current task's description again. The driver makes it non-interactable (and tints
// it) for the length of every move between tasks.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string_view>

namespace core {

class RepeatButtonBehavior : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // else the one on the button's object
    engine::Ref<engine::Image> image;    // else the one on the button's object
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color disabledColor{1, 1, 1, 128.0f / 255.0f};

    void OnButtonPress();
    void ChangeButtonState(bool interactable);

    void Awake() override;
};

}  // namespace core
