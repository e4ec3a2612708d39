#pragma once
// Asks before a player group is removed. The popup is this component's object; its confirm
// button opens the removal gate, its cancel button calls Deactivate.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace parents {

class GroupDeletionConfirmation : public engine::Component {
public:
    engine::Ref<engine::Text> _popupText;
    engine::Ref<engine::Text> _groupName;
    engine::Ref<engine::Text> _cancelButtonText;
    engine::Ref<engine::Text> _confirmButtonText;

    void Awake() override;
    void Activate(const std::string& groupName);
    void Deactivate();
};

}  // namespace parents
