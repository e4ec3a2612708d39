#pragma once
// The notices for a refused group name: one for the separator character, one for a duplicate,
// one for a name longer than a name may be (it says how long) and one for a name the list uses
// itself ("Add a group", "Who is playing?"). The popup is this component's object and shows one
// notice at a time; the dismiss button calls Deactivate.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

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
    engine::Ref<engine::GameObject> _tooLongPopup;
    engine::Ref<engine::Text> _tooLongPopupText;
    engine::Ref<engine::GameObject> _reservedPopup;
    engine::Ref<engine::Text> _reservedPopupText;

    void Awake() override;
    void ActivateSeparatorNotice(char separator);
    void ActivateDuplicateNotice();
    void ActivateTooLongNotice(int longest);
    void ActivateReservedNotice();
    void Deactivate();

private:
    // Shows the popup with only that notice.
    void ShowOnly(engine::GameObject* notice);
};

}  // namespace parents
