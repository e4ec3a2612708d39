#pragma once
// The reduced drop-down of the player groups: it lists, selects and adds groups as GDD does
// (GroupDropdownBase), and no more:
//   - clearing the selection leaves "selected_group" as it is;
//   - at start only the selection handler is attached (no labels, no font sizes);
//   - picking a group writes "selected_group" (not saved at once, no event, no remove button);
//     picking entry 0 opens the input panel;
//   - addGroup() has no duplicate check, notice, log line, event, remove button or saving; a name
//     with the separator is refused all the same (one line), as it would split into two groups;
//   - cancel() leaves the caption's size alone; there is no removal.
// What it changes reaches the disk when the preferences are next saved (at the latest when the
// app quits).

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "parents/groups/GroupDropdownBase.h"

#include <string_view>

namespace parents {

class groupDropdown : public GroupDropdownBase {
public:
    engine::Ref<engine::GameObject> groupInputCanvas;

    void Awake() override { ListGroups("Quarn groupDropdown"); }
    void Start() override { AttachSelectionHandler(); }

    void addGroup();
    void cancel();

private:
    void OnSelectionChanged(int index) override;
};

}  // namespace parents
