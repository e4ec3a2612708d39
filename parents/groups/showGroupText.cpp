/*
 * Copies the current group's name into the label, keeping the real, possibly empty, name in the
 * group field.
 */
#include "parents/groups/showGroupText.h"

namespace parents {

void showGroupText::Show() {
    if (!_sharedPrefs) return;
    group = _sharedPrefs->getString();
    if (groupText) groupText->text = group.empty() ? "???" : group;
}

}  // namespace parents
