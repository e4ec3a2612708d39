#pragma once
// Says that the newsletter sign-up went through. The popup is this component's object.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace services {

class EmailInputSuccessPopup : public engine::Component {
public:
    engine::Ref<engine::Text> _popupText;
    engine::Ref<engine::Text> _buttonLabel;

    void Awake() override;
    void Activate();
    void Deactivate();
};

}  // namespace services
