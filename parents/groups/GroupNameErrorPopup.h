#pragma once
// The notices for a refused group name: one for the separator character, one for a duplicate.
// The popup is this component's object; the dismiss button calls Deactivate.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <string_view>

namespace parents {

class GroupNameErrorPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> _separatorPopup;
    engine::Ref<engine::Text> _separatorPopupText;
    engine::Ref<engine::Text> _separatorCharText;
    engine::Ref<engine::GameObject> _duplicatePopup;
    engine::Ref<engine::Text> _duplicatePopupText;
    engine::Ref<engine::Text> _buttonText;
    bool _separatorSet = false;

    void Awake() override;
    void ActivateSeparatorNotice(char separator);
    void ActivateDuplicateNotice();
    void Deactivate();
    bool Invoke(std::string_view operation) override;
};

}  // namespace parents
