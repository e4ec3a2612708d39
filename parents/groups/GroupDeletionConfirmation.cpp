/*
 * Fills the popup's fixed texts once on waking and the group's name at each opening.
 */
#include "parents/groups/GroupDeletionConfirmation.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"

namespace parents {

void GroupDeletionConfirmation::Awake() {
    const auto& localization = engine().localization();
    if (_popupText) _popupText->text = localization.Get("CONFIRM_DELETE_GROUP_TEXT");
    if (_cancelButtonText) _cancelButtonText->text = localization.Get("CONFIRM_DELETE_GROUP_NO");
    if (_confirmButtonText) _confirmButtonText->text = localization.Get("CONFIRM_DELETE_GROUP_YES");
    // The popup starts closed and shows once Activate is called.
    gameObject().SetActive(false);
}

void GroupDeletionConfirmation::Activate(const std::string& groupName) {
    // Written before the popup shows, so it does not appear with the previous group's name.
    if (_groupName) _groupName->text = groupName;
    gameObject().SetActive(true);
}

void GroupDeletionConfirmation::Deactivate() { gameObject().SetActive(false); }

}  // namespace parents
