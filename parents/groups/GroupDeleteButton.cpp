/*
 * Switches the remove button and passes the opposite call to the newsletter button, when one is
 * set.
 */
#include "parents/groups/GroupDeleteButton.h"

#include "engine/scene/GameObject.h"

namespace parents {

void GroupDeleteButton::Activate() {
    gameObject().SetActive(true);
    if (_emailInputPopupButton) _emailInputPopupButton->Deactivate();
}

void GroupDeleteButton::Deactivate() {
    gameObject().SetActive(false);
    if (_emailInputPopupButton) _emailInputPopupButton->Activate();
}

}  // namespace parents
