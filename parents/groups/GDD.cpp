#include "parents/groups/GDD.h"

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "letters/tasks/Utf8Text.h"
#include "parents/groups/GroupList.h"
#include "services/UserActions.h"

#include <algorithm>

namespace parents {
namespace {

constexpr int kJapaneseCaptionSize = 33;

}  // namespace

void GDD::Awake() {
    if (!groupSelection) {
        engine::LogError("Quarn GDD: no drop-down to list the groups in");
        return;
    }
    auto& preferences = engine().preferences();
    groupSelection->options = {engine().localization().Get("ADD_GROUP")};
    const std::string stored = preferences.GetString(kStoredGroupsKey);
    for (auto& group : SplitGroups(stored, SEPARATOR)) groupSelection->options.push_back(std::move(group));

    // The group chosen before a restart stays chosen while it is still stored.
    const std::string selected = preferences.GetString(kSelectedGroupKey);
    const auto& options = groupSelection->options;
    const auto found = selected.empty() ? options.end() : std::find(options.begin() + 1, options.end(), selected);
    if (found != options.end()) {
        groupSelection->SetValueWithoutNotify(int(found - options.begin()));
    } else {
        ClearSelection();
        if (!selected.empty() || !preferences.HasKey(kSelectedGroupKey)) {
            preferences.SetString(kSelectedGroupKey, "");
            Flush();
        }
    }
    if (groupSelection->captionText) _whoIsPlayingOGSize = groupSelection->captionText->fontSize;
    AdjustCaptionSize();
}

void GDD::Start() {
    if (!groupSelection) return;
    groupSelection->onValueChanged.AddListener([this](int index) { OnSelectionChanged(index); }, this);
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
    if (groupInputField) groupInputField->characterLimit = kLongestName;
    if (groupSelection->value() >= 1 && _groupDeleteButton) _groupDeleteButton->Activate();
}

void GDD::OnSelectionChanged(int index) {
    services::LogUserAction(services::UserAction::GroupChanged);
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

void GDD::addGroup() {
    if (!groupSelection) return;
    const std::string name = TrimBlanks(groupInputField ? groupInputField->text() : groupInput ? groupInput->text : "");
    if (name.empty()) return;
    if (name.find(SEPARATOR) != std::string::npos) {
        if (_groupNameErrorPopup) _groupNameErrorPopup->ActivateSeparatorNotice(SEPARATOR);
        return;
    }
    if (letters::utf8::Characters(name).size() > std::size_t(kLongestName)) {
        engine::LogMessage("Quarn GDD: a group name has at most {} characters", kLongestName);
        return;
    }
    auto& preferences = engine().preferences();
    const std::string stored = preferences.GetString(kStoredGroupsKey);
    for (const auto& group : SplitGroups(stored, SEPARATOR)) {
        if (letters::utf8::EqualsIgnoreCase(group, name)) {
            if (_groupNameErrorPopup) _groupNameErrorPopup->ActivateDuplicateNotice();
            return;
        }
    }
    groupSelection->options.push_back(name);
    groupSelection->SetValue(int(groupSelection->options.size()) - 1);
    if (groupInputContainer) groupInputContainer->SetActive(false);
    preferences.SetString(kStoredGroupsKey, stored.empty() ? name : stored + SEPARATOR + name);
    engine::LogMessage(" --_-__   QUARN : Adding group called " + name);
    preferences.SetString(kSelectedGroupKey, name);
    Flush();
    if (_groupDeleteButton) _groupDeleteButton->Activate();
    services::LogUserAction(services::UserAction::GroupAdded);
    AdjustCaptionSize();
}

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
    const std::string name = SelectedText();
    if (const auto found = std::find(groups.begin(), groups.end(), name); found != groups.end()) groups.erase(found);
    engine::LogMessage("Quarn GDD: Group " + name + " should be now removed from the list");
    for (const auto& group : groups) engine::LogMessage(group);
    const std::string joined = JoinGroups(groups, SEPARATOR);
    engine::LogMessage("Quarn GDD: NewGroupList is " + joined);
    preferences.SetString(kStoredGroupsKey, joined);

    auto& options = groupSelection->options;
    options.erase(options.begin() + index);
    ClearSelection();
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

void GDD::ClearSelection() {
    groupSelection->SetValueWithoutNotify(-1);
    ShowWhoIsPlaying();
}

void GDD::ShowWhoIsPlaying() {
    if (groupSelection->captionText) groupSelection->captionText->text = engine().localization().Get("WHO_IS_PLAYING");
}

void GDD::AdjustCaptionSize() {
    if (!groupSelection || !groupSelection->captionText) return;
    auto& caption = *groupSelection->captionText;
    const auto& localization = engine().localization();
    const bool asks = letters::utf8::EqualsIgnoreCase(caption.text, localization.Get("WHO_IS_PLAYING"));
    caption.fontSize = asks && localization.language() == "JA" ? kJapaneseCaptionSize : _whoIsPlayingOGSize;
}

std::string GDD::SelectedText() const {
    const int index = groupSelection ? groupSelection->value() : -1;
    return index >= 0 ? groupSelection->options[std::size_t(index)] : std::string();
}

void GDD::Flush() { engine().preferences().Save(); }

bool GDD::Invoke(std::string_view operation) {
    if (operation == "addGroup") addGroup();
    else if (operation == "cancel") cancel();
    else if (operation == "AttemptGroupRemoval") AttemptGroupRemoval();
    else if (operation == "RemoveGroup") RemoveGroup();
    else return false;
    return true;
}

}  // namespace parents
