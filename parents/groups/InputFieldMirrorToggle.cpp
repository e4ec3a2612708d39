/*
 * Keeps a mirror panel in step with the focus of a text field by comparing the two once a frame.
 * The panel's own active flag is the only memory of the last state, so the opening and closing
 * work runs just on the frame where focus and panel disagree. Text flows one way, from the field
 * to the mirror.
 */
#include "parents/groups/InputFieldMirrorToggle.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"

namespace parents {

void InputFieldMirrorToggle::Start() {
    SetPlaceholder();
    if (_originalCancel && !_originalCancel->gameObject().activeSelf()) _originalCancel->gameObject().SetActive(true);
}

void InputFieldMirrorToggle::LateUpdate() {
    auto* panel = MirrorPanel();
    // Without a field, a mirror or a parent object around the mirror there is nothing to switch,
    // so the cancel button is left alone too.
    if (!_inputField || !panel) return;
    auto* cancel = _originalCancel ? &_originalCancel->gameObject() : nullptr;
    if (_inputField->isFocused()) {
        if (!panel->activeSelf()) {
            panel->SetActive(true);
            if (cancel) cancel->SetActive(false);
        }
        // Copied on every focused frame, so typing shows at once; the variant without notification
        // keeps the mirror's own change listeners from running.
        _inputFieldMirror->SetTextWithoutNotify(_inputField->text());
    } else if (panel->activeSelf()) {
        SetPlaceholder();
        panel->SetActive(false);
        if (cancel) cancel->SetActive(true);
    }
    // Covers a cancel button that something else hid while the mirror was closed: it is back by
    // the end of the frame.
    if (cancel && !panel->activeSelf() && !cancel->activeSelf()) cancel->SetActive(true);
}

void InputFieldMirrorToggle::SetPlaceholder() {
    if (!_inputFieldMirrorPlaceholder) return;
    const auto& localization = engine().localization();
    switch (_inputFieldMirrorType) {
        case InputFieldMirrorType::GroupInput:
            _inputFieldMirrorPlaceholder->text = localization.Get("GROUP_WRITE_HERE");
            break;
        case InputFieldMirrorType::EmailInput:
            _inputFieldMirrorPlaceholder->text = localization.Get("NEWSLETTER_POPUP_EMAIL_DEFAULT");
            break;
        case InputFieldMirrorType::None: break;
    }
}

engine::GameObject* InputFieldMirrorToggle::MirrorPanel() const {
    return _inputFieldMirror ? _inputFieldMirror->gameObject().parent() : nullptr;
}

}  // namespace parents
