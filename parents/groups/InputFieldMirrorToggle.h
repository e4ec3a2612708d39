#pragma once
// While a text field has the focus, a copy of it shows in a panel above the on-screen keyboard
// (the mirror) and the field's cancel button steps aside; when the focus goes, the mirror goes.
// Serves the group name field and the newsletter's e-mail field.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace parents {

enum class InputFieldMirrorType { None = -1, GroupInput = 0, EmailInput = 2 };

class InputFieldMirrorToggle : public engine::Component {
public:
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::InputField> _inputFieldMirror;
    engine::Ref<engine::Text> _inputFieldMirrorPlaceholder;
    engine::Ref<engine::Button> _originalCancel;
    InputFieldMirrorType _inputFieldMirrorType = InputFieldMirrorType::None;

    void Start() override;
    void LateUpdate() override;

private:
    void SetPlaceholder();
    engine::GameObject* MirrorPanel() const;
};

}  // namespace parents
