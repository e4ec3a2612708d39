/*
 * Fills and switches the notices for a refused group name. Texts that never vary are set once in
 * Awake, while the two that carry a value, the separator and the length limit, are written when
 * their notice is first or next asked for. Each Activate call ends in ShowOnly, which makes its
 * notice the single visible one and then turns on the popup's own object; Deactivate turns
 * everything off again.
 */
#include "parents/groups/GroupNameErrorPopup.h"

#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"

namespace parents {

void GroupNameErrorPopup::Awake() {
    const auto& localization = engine().localization();
    if (_separatorPopupText) _separatorPopupText->text = localization.Get("GROUP_NAME_ERROR");
    if (_duplicatePopupText) _duplicatePopupText->text = localization.Get("GROUP_NAME_DUPLICATE");
    if (_reservedPopupText) _reservedPopupText->text = localization.Get("GROUP_NAME_RESERVED");
    if (_buttonText) _buttonText->text = localization.Get("GOT_IT");
    Deactivate();
}

void GroupNameErrorPopup::ActivateSeparatorNotice(char separator) {
    if (!_separatorSet) {
        // Starting from a std::string makes this a text concatenation; a char added to a bare
        // literal would move a pointer instead. A ';' shows as ";" in its quotes. The flag keeps
        // the first character for good, so callers must pass the same separator each time.
        if (_separatorCharText) _separatorCharText->text = std::string("\"") + separator + "\"";
        _separatorSet = true;
    }
    ShowOnly(_separatorPopup.get());
}

void GroupNameErrorPopup::ActivateDuplicateNotice() { ShowOnly(_duplicatePopup.get()); }

void GroupNameErrorPopup::ActivateTooLongNotice(int longest) {
    // Written at every call, unlike the separator, because the number may differ between calls.
    if (_tooLongPopupText)
        _tooLongPopupText->text = engine::Localization::Format(engine().localization().Get("GROUP_NAME_TOO_LONG"), longest);
    ShowOnly(_tooLongPopup.get());
}

void GroupNameErrorPopup::ActivateReservedNotice() { ShowOnly(_reservedPopup.get()); }

void GroupNameErrorPopup::ShowOnly(engine::GameObject* notice) {
    for (auto* each : {_separatorPopup.get(), _duplicatePopup.get(), _tooLongPopup.get(), _reservedPopup.get()})
        if (each && each != notice) each->SetActive(false);
    // A notice that isn't wired up is null: the others still go off and the popup opens without
    // one.
    if (notice) notice->SetActive(true);
    gameObject().SetActive(true);
}

void GroupNameErrorPopup::Deactivate() {
    for (auto* each : {_separatorPopup.get(), _duplicatePopup.get(), _tooLongPopup.get(), _reservedPopup.get()})
        if (each) each->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace parents
