#pragma once
// What the player groups' two drop-downs share (GDD, the full one, and groupDropdown, the
// reduced one): the entries, "ADD_GROUP" first and then the stored groups; the caption that asks
// who is playing while nothing is chosen, at its size; the selection kept across a restart while
// it names a stored group; the name typed into the add panel; a new group appended, selected and
// added to "stored_groups". What each does beyond that (notices, saving, events, the remove
// button) is its own.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace parents {

class GroupDropdownBase : public engine::Component {
public:
    engine::Ref<engine::Dropdown> groupSelection;
    engine::Ref<engine::InputField> groupInputField;
    engine::Ref<engine::Text> groupInput;
    static constexpr char SEPARATOR = ';';
    int _whoIsPlayingOGSize = 0;

    // The longest group name, in characters. The name field takes more (kLongestTyped), so a
    // longer name is refused with a word rather than cut without one.
    static constexpr int kLongestName = 24;
    static constexpr int kLongestTyped = 2 * kLongestName;
    // The caption's size while it asks who is playing in Japanese, whose question runs wider:
    // smaller than the configured size, yet large enough to read on the drop-down.
    static constexpr int kJapaneseCaptionSize = 40;

protected:
    // The selection handler: runs whenever the selected entry changes, by a pick or from code.
    virtual void OnSelectionChanged(int index) = 0;

    // The entries from "stored_groups"; the stored "selected_group" stays selected while it names
    // a group (true), otherwise nothing shows as selected (false). The caption's configured size
    // is remembered and the caption sized. Logs and gives false without a drop-down.
    bool ListGroups(std::string_view owner);
    void AttachSelectionHandler();
    // The name typed into the add panel, trimmed; none when it is blank.
    std::optional<std::string> TypedName() const;
    static bool IsTooLong(const std::string& name);
    // A name the list shows for itself (the add entry, the caption's question), ignoring case:
    // as a group it could not be told from them.
    bool IsListEntryName(const std::string& name) const;
    // Appends the group as an entry and selects it (the selection handler runs), and adds it to
    // "stored_groups", whose text before was `stored`.
    void AppendGroup(const std::string& name, const std::string& stored);
    // Nothing shows as selected and the caption asks who is playing; without an event.
    void ClearSelection();
    void AdjustCaptionSize();
    std::string SelectedText() const;
};

}  // namespace parents
