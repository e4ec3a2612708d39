/*
 * Shows one of two notices inside a shared popup object. Both activations go through Show, which
 * picks the notice by a flag, and Deactivate hides the notices together with the popup.
 */
#include "services/newsletter/EmailInputErrorPopup.h"

#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"

namespace services {

void EmailInputErrorPopup::Awake() {
    const auto& localization = engine().localization();
    if (_nameErrorPopupText) _nameErrorPopupText->text = localization.Get("NEWSLETTER_POPUP_EMAIL_NAME_ERROR");
    if (_connectionErrorPopupText) _connectionErrorPopupText->text = localization.Get("NEWSLETTER_POPUP_EMAIL_CONNECTION_ERROR");
    if (_buttonLabel) _buttonLabel->text = localization.Get("GOT_IT");
    // The popup starts hidden; its texts are set once here and not looked up again when a notice
    // opens.
    Deactivate();
}

void EmailInputErrorPopup::ActivateNameErrorPopup() { Show(true); }

void EmailInputErrorPopup::ActivateConnectionErrorPopup() { Show(false); }

void EmailInputErrorPopup::Show(bool nameError) {
    if (_nameErrorPopup) _nameErrorPopup->SetActive(nameError);
    // Both notices are set on each call, so a second error replaces the first instead of joining
    // it.
    if (_connectionErrorPopup) _connectionErrorPopup->SetActive(!nameError);
    gameObject().SetActive(true);
}

void EmailInputErrorPopup::Deactivate() {
    if (_nameErrorPopup) _nameErrorPopup->SetActive(false);
    if (_connectionErrorPopup) _connectionErrorPopup->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace services
