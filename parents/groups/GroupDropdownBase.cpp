/*
 * Keeps the drop-down's entries, its caption and the stored groups in step for the classes built
 * on it. ListGroups has to run first: it fills the entries and remembers the caption size that
 * AdjustCaptionSize goes back to. ListGroups and ClearSelection change the selection silently,
 * whereas AppendGroup lets the derived class's OnSelectionChanged run.
 */
#include "parents/groups/GroupDropdownBase.h"

#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8Text.h"
#include "parents/groups/GroupList.h"

#include <algorithm>

namespace parents {
bool GroupDropdownBase::ListGroups(std::string_view owner) {
    if (!groupSelection) {
        engine::LogError("{}: no drop-down to list the groups in", owner);
        return false;
    }
    auto& preferences = engine().preferences();
    groupSelection->options = {engine().localization().Get("ADD_GROUP")};
    for (auto& group : SplitGroups(preferences.GetString(kStoredGroupsKey), SEPARATOR))
        groupSelection->options.push_back(std::move(group));

    // The group chosen before a restart stays chosen while it is still stored.
    const std::string selected = preferences.GetString(kSelectedGroupKey);
    const auto& options = groupSelection->options;
    // The search starts behind the add entry, so a stored name equal to its text cannot select it.
    // That entry is always there, which keeps begin() + 1 in range.
    const auto found = selected.empty() ? options.end() : std::find(options.begin() + 1, options.end(), selected);
    const bool kept = found != options.end();
    if (kept) groupSelection->SetValueWithoutNotify(int(found - options.begin()));
    else ClearSelection();
    // Taken before AdjustCaptionSize, which may put the Japanese size in its place.
    if (groupSelection->captionText) _whoIsPlayingOGSize = groupSelection->captionText->fontSize;
    AdjustCaptionSize();
    return kept;
}

void GroupDropdownBase::AttachSelectionHandler() {
    if (groupSelection) groupSelection->onValueChanged.AddListener([this](int index) { OnSelectionChanged(index); }, this);
    if (groupInputField) groupInputField->characterLimit = kLongestTyped;
}

std::optional<std::string> GroupDropdownBase::TypedName() const {
    // The input field goes first, the plain text stands in for it, and with neither the name is
    // empty.
    std::string name = TrimBlanks(groupInputField ? groupInputField->text() : groupInput ? groupInput->text : "");
    if (name.empty()) return std::nullopt;
    return name;
}

bool GroupDropdownBase::IsTooLong(const std::string& name) {
    // Counts characters, not bytes, so accented or Japanese names get the same limit.
    return engine::utf8::Characters(name).size() > std::size_t(kLongestName);
}

bool GroupDropdownBase::IsListEntryName(const std::string& name) const {
    const auto& localization = engine().localization();
    return engine::utf8::EqualsIgnoreCase(name, localization.Get("ADD_GROUP")) ||
           engine::utf8::EqualsIgnoreCase(name, localization.Get("WHO_IS_PLAYING"));
}

void GroupDropdownBase::AppendGroup(const std::string& name, const std::string& stored) {
    groupSelection->options.push_back(name);
    // The entry must exist before it is selected. With the add entry and two groups already
    // listed, the new one gets index 3.
    groupSelection->SetValue(int(groupSelection->options.size()) - 1);
    // The first group is stored without a separator: "A", then "A;B".
    engine().preferences().SetString(kStoredGroupsKey, stored.empty() ? name : stored + SEPARATOR + name);
}

void GroupDropdownBase::ClearSelection() {
    // With -1 set, SelectedText gives an empty string.
    groupSelection->SetValueWithoutNotify(-1);
    if (groupSelection->captionText) groupSelection->captionText->text = engine().localization().Get("WHO_IS_PLAYING");
}

void GroupDropdownBase::AdjustCaptionSize() {
    if (!groupSelection || !groupSelection->captionText) return;
    auto& caption = *groupSelection->captionText;
    const auto& localization = engine().localization();
    // The caption's own text decides, so this has to be called after the caption has changed.
    const bool asks = engine::utf8::EqualsIgnoreCase(caption.text, localization.Get("WHO_IS_PLAYING"));
    caption.fontSize = asks && localization.language() == "JA" ? kJapaneseCaptionSize : _whoIsPlayingOGSize;
}

std::string GroupDropdownBase::SelectedText() const {
    const int index = groupSelection ? groupSelection->value() : -1;
    return index >= 0 ? groupSelection->options[std::size_t(index)] : std::string();
}

}  // namespace parents
