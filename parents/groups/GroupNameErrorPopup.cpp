/*
 * Shows one of two notices inside one popup object. Awake sets the texts and closes everything;
 * each of the two Activate methods shows its own notice, hides the other and only then switches on
 * the popup, so the two are not seen together.
 */
#include "parents/groups/GroupNameErrorPopup.h"

#include "engine/Engine.h"
#include "engine/Localization.h"

namespace parents {

void GroupNameErrorPopup::Awake() {
    const auto& localization = engine().localization();
    if (_separatorPopupText) _separatorPopupText->text = localization.Get("GROUP_NAME_ERROR");
    if (_duplicatePopupText) _duplicatePopupText->text = localization.Get("GROUP_NAME_DUPLICATE");
    if (_buttonText) _buttonText->text = localization.Get("GOT_IT");
    Deactivate();
}

void GroupNameErrorPopup::ActivateSeparatorNotice(char separator) {
    // The quoted character, ";" when GDD calls, is written at the first call only; later calls
    // keep it whatever they pass.
    if (!_separatorSet) {
        if (_separatorCharText) _separatorCharText->text = std::string("\"") + separator + "\"";
        _separatorSet = true;
    }
    if (_separatorPopup) _separatorPopup->SetActive(true);
    if (_duplicatePopup) _duplicatePopup->SetActive(false);
    gameObject().SetActive(true);
}

void GroupNameErrorPopup::ActivateDuplicateNotice() {
    if (_duplicatePopup) _duplicatePopup->SetActive(true);
    if (_separatorPopup) _separatorPopup->SetActive(false);
    gameObject().SetActive(true);
}

void GroupNameErrorPopup::Deactivate() {
    if (_separatorPopup) _separatorPopup->SetActive(false);
    if (_duplicatePopup) _duplicatePopup->SetActive(false);
    gameObject().SetActive(false);
}

bool GroupNameErrorPopup::Invoke(std::string_view operation) {
    if (operation != "Deactivate") return false;
    Deactivate();
    return true;
}

}  // namespace parents
