/*
 * Runs the player groups' drop-down and keeps three things in step: the entries shown, the stored
 * list of groups and the stored selection. Awake fills the entries, then Start attaches the
 * selection handler and sets the texts. Picks arrive in OnSelectionChanged, while addGroup and
 * RemoveGroup change list, entries and selection themselves. Preferences are set first and written
 * out by Flush, so each path that changes them has to end with it.
 */
#include "parents/groups/GDD.h"

#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8Text.h"
#include "parents/groups/GroupList.h"
#include "services/UserActions.h"

#include <algorithm>

namespace parents {

void GDD::Awake() {
    auto& preferences = engine().preferences();
    // True when the stored selection is already the empty string, which spares a second save; a
    // missing key counts as not written and is created below.
    const bool written = preferences.HasKey(kSelectedGroupKey) && preferences.GetString(kSelectedGroupKey).empty();
    // ListGroups stands first because it builds the entries as well as giving the result; behind
    // another condition, || could skip it.
    if (ListGroups("Quarn GDD") || !groupSelection || written) return;
    // A selection that names no stored group is not kept.
    preferences.SetString(kSelectedGroupKey, "");
    Flush();
}

void GDD::Start() {
    if (!groupSelection) return;
    AttachSelectionHandler();
    const auto& localization = engine().localization();
    const std::string& language = localization.language();
    if (groupInputTitle) {
        groupInputTitle->text = localization.Get("ADD_GROUP");
        if (language == "JA" || language == "RU") groupInputTitle->fontSize = 80;
    }
    if (groupInputAdd) {
        groupInputAdd->text = localization.Get("ADD_BUTTON");
        if (language == "JA") groupInputAdd->fontSize = 70;
        else if (language == "RU") groupInputAdd->fontSize = 60;
    }
    if (groupInputPlaceholder) groupInputPlaceholder->text = localization.Get("GROUP_WRITE_HERE");
    // Awake restored the selection without an event, so the handler has not shown the remove
    // button yet.
    if (groupSelection->value() >= 1 && _groupDeleteButton) _groupDeleteButton->Activate();
}

void GDD::OnSelectionChanged(int index) {
    services::LogUserAction(services::UserAction::GroupChanged);
    // Entry 0 leaves the stored selection alone until a group is added or the panel is cancelled.
    // A negative index passes both branches, and only the caption is sized.
    if (index >= 1) {
        engine().preferences().SetString(kSelectedGroupKey, SelectedText());
        Flush();
        if (_groupDeleteButton) _groupDeleteButton->Activate();
    } else if (index == 0) {
        if (groupInputContainer) groupInputContainer->SetActive(true);
        if (groupInputPlaceholder) groupInputPlaceholder->text = engine().localization().Get("GROUP_WRITE_HERE");
        if (groupInputField) groupInputField->SetText("");
    }
    AdjustCaptionSize();
}

// Each refusal returns before anything is stored and leaves the add panel open; a blank name is
// refused without a notice.
void GDD::addGroup() {
    if (!groupSelection) return;
    const auto typed = TypedName();
    if (!typed) return;
    const std::string& name = *typed;
    // The groups are stored as one joined string, so a name like "Ann;Bo" would read back as two
    // groups.
    if (name.find(SEPARATOR) != std::string::npos) {
        if (_groupNameErrorPopup) _groupNameErrorPopup->ActivateSeparatorNotice(SEPARATOR);
        return;
    }
    if (IsTooLong(name)) {
        engine::LogMessage("Quarn GDD: a group name has at most {} characters", kLongestName);
        if (_groupNameErrorPopup) _groupNameErrorPopup->ActivateTooLongNotice(kLongestName);
        return;
    }
    if (IsListEntryName(name)) {
        if (_groupNameErrorPopup) _groupNameErrorPopup->ActivateReservedNotice();
        return;
    }
    auto& preferences = engine().preferences();
    const std::string stored = preferences.GetString(kStoredGroupsKey);
    for (const auto& group : SplitGroups(stored, SEPARATOR)) {
        // Case is ignored: "cats" is refused while "Cats" is stored.
        if (engine::utf8::EqualsIgnoreCase(group, name)) {
            if (_groupNameErrorPopup) _groupNameErrorPopup->ActivateDuplicateNotice();
            return;
        }
    }
    // Selecting the new entry runs OnSelectionChanged, whose save happens before AppendGroup has
    // written the list. The Flush below is therefore the one that saves the new group.
    AppendGroup(name, stored);
    if (groupInputContainer) groupInputContainer->SetActive(false);
    preferences.SetString(kSelectedGroupKey, name);
    Flush();
    // Logged once the group and its selection are saved: whoever reads the line may rely on it.
    engine::LogMessage(" --_-__   QUARN : Adding group called " + name);
    if (_groupDeleteButton) _groupDeleteButton->Activate();
    services::LogUserAction(services::UserAction::GroupAdded);
    AdjustCaptionSize();
}

// Cancelling drops the selection altogether; the group chosen before the panel opened does not
// come back.
void GDD::cancel() {
    if (!groupSelection) return;
    groupSelection->RefreshShownValue();
    ClearSelection();
    engine().preferences().SetString(kSelectedGroupKey, "");
    Flush();
    if (groupInputContainer) groupInputContainer->SetActive(false);
    if (_groupDeleteButton) _groupDeleteButton->Deactivate();
    AdjustCaptionSize();
}

void GDD::AttemptGroupRemoval() {
    if (_groupDeletionConfirmationPopup) _groupDeletionConfirmationPopup->Activate(SelectedText());
}

void GDD::RemoveGroup() {
    // Closed before the checks, so the popup goes away even when there is no group to remove.
    if (_groupDeletionConfirmationPopup) _groupDeletionConfirmationPopup->Deactivate();
    if (!groupSelection) return;
    auto& preferences = engine().preferences();
    const int index = groupSelection->value();
    const std::string stored = preferences.GetString(kStoredGroupsKey);
    engine::LogMessage("Quarn GDD: Currently selected member index is " + std::to_string(index));
    engine::LogMessage(stored);
    // Entry 0 is the add entry, never a group: with it (or nothing) selected there is no group.
    if (stored.empty() || preferences.GetString(kSelectedGroupKey).empty() || index < 1) {
        engine::LogMessage("Quarn GDD: No group to delete!");
        return;
    }
    auto groups = SplitGroups(stored, SEPARATOR);
    for (const auto& group : groups) engine::LogMessage(group);
    // The name has to be read while the entry is still in the options; after the erase the index
    // points at another entry or past the end.
    const std::string name = SelectedText();
    // Only an exact match is erased, and without one the stored list stays as it was.
    if (const auto found = std::find(groups.begin(), groups.end(), name); found != groups.end()) groups.erase(found);
    engine::LogMessage("Quarn GDD: Group " + name + " should be now removed from the list");
    for (const auto& group : groups) engine::LogMessage(group);
    const std::string joined = JoinGroups(groups, SEPARATOR);
    engine::LogMessage("Quarn GDD: NewGroupList is " + joined);
    preferences.SetString(kStoredGroupsKey, joined);

    auto& options = groupSelection->options;
    // The index fits the options as it is, because they include the add entry; in the groups the
    // same name sits one place earlier.
    options.erase(options.begin() + index);
    // Going through "nothing selected" makes SetValue(1) a change even when entry 1 was the one
    // removed, so the handler runs for the group that took its place.
    ClearSelection();
    // More than one entry means a group is left beside the add entry. Removing "B" from "A;B;C"
    // stores "A;C" and selects "A".
    if (options.size() > 1) groupSelection->SetValue(1);
    if (options.size() > 1) {
        const std::string current = SelectedText();
        preferences.SetString(kSelectedGroupKey, current);
        engine::LogMessage("Quarn GDD: current selection is " + current + ".");
    } else {
        if (_groupDeleteButton) _groupDeleteButton->Deactivate();
        preferences.SetString(kSelectedGroupKey, "");
        engine::LogMessage("Quarn GDD: selected_group is empty");
    }
    engine::LogMessage("Quarn GDD: Saving the preferences");
    Flush();
    services::LogUserAction(services::UserAction::GroupDeleted);
    AdjustCaptionSize();
}

void GDD::Flush() { engine().preferences().Save(); }

}  // namespace parents
