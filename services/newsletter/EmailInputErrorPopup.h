#pragma once
// The newsletter's notices: a refused address, or a post that failed. The popup is this
// component's object; its button calls Deactivate.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace services {

class EmailInputErrorPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> _nameErrorPopup;
    engine::Ref<engine::Text> _nameErrorPopupText;
    engine::Ref<engine::GameObject> _connectionErrorPopup;
    engine::Ref<engine::Text> _connectionErrorPopupText;
    engine::Ref<engine::Text> _buttonLabel;

    void Awake() override;
    void ActivateNameErrorPopup();
    void ActivateConnectionErrorPopup();
    void Deactivate();

private:
    void Show(bool nameError);
};

}  // namespace services
