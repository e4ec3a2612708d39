/*
 * Handles picking, adding and cancelling in the group drop-down, on top of the list handling in
 * its base class. A typed name has to pass all the checks before anything is written, so a refused
 * name leaves the stored groups, the selection and the open input panel as they were.
 */
#include "parents/groups/groupDropdown.h"

#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "parents/groups/GroupList.h"

namespace parents {

void groupDropdown::OnSelectionChanged(int index) {
    // Entry 0 is not a group, so groups start at index 1; a negative index matches neither branch
    // and changes nothing.
    if (index >= 1) engine().preferences().SetString(kSelectedGroupKey, SelectedText());
    else if (index == 0 && groupInputCanvas) groupInputCanvas->SetActive(true);
}

void groupDropdown::addGroup() {
    if (!groupSelection) return;
    const auto name = TypedName();
    if (!name) return;
    if (name->find(SEPARATOR) != std::string::npos) {
        engine::LogMessage("Quarn groupDropdown: a group name cannot hold '{}'", SEPARATOR);
        return;
    }
    if (IsTooLong(*name)) {
        engine::LogMessage("Quarn groupDropdown: a group name has at most {} characters", kLongestName);
        return;
    }
    if (IsListEntryName(*name)) {
        engine::LogMessage("Quarn groupDropdown: \"{}\" is what the list itself shows; not a group name", *name);
        return;
    }
    auto& preferences = engine().preferences();
    // The stored text is read here and handed over, so the new name is added to the list as it
    // stands now, and only then becomes the current group.
    AppendGroup(*name, preferences.GetString(kStoredGroupsKey));
    if (groupInputCanvas) groupInputCanvas->SetActive(false);
    preferences.SetString(kSelectedGroupKey, *name);
}

void groupDropdown::cancel() {
    if (!groupSelection) return;
    groupSelection->RefreshShownValue();
    ClearSelection();
    if (groupInputCanvas) groupInputCanvas->SetActive(false);
}

}  // namespace parents
