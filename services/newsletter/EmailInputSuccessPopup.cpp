/*
 * Fills in the popup's two texts once, hides it, and afterwards only switches its own object on
 * and off.
 */
#include "services/newsletter/EmailInputSuccessPopup.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"

namespace services {

void EmailInputSuccessPopup::Awake() {
    const auto& localization = engine().localization();
    if (_popupText) _popupText->text = localization.Get("NEWSLETTER_POPUP_JOIN_SUCCESS");
    if (_buttonLabel) _buttonLabel->text = localization.Get("GOT_IT");
    // Comes after the texts, so the popup is complete before Activate first shows it.
    gameObject().SetActive(false);
}

void EmailInputSuccessPopup::Activate() { gameObject().SetActive(true); }

void EmailInputSuccessPopup::Deactivate() { gameObject().SetActive(false); }

}  // namespace services
