#pragma once
// The player groups' drop-down on the launcher screen: lists, adds, selects and removes the
// groups of children who play.
//
//   entry 0 "ADD_GROUP"  -> the add panel -> addGroup(): name refused with a notice (separator,
//                           duplicate) or appended, stored and selected
//   entry 1..n (a group) -> "selected_group" = its name, the remove button shows
//   remove button        -> AttemptGroupRemoval(): confirmation -> removal gate -> RemoveGroup()
// Every change is written to the preferences store at once. The selection survives a restart
// while it names a stored group. The entries, the caption and adding share GroupDropdownBase with
// the reduced drop-down (groupDropdown).

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "parents/groups/GroupDeleteButton.h"
#include "parents/groups/GroupDeletionConfirmation.h"
#include "parents/groups/GroupDropdownBase.h"
#include "parents/groups/GroupNameErrorPopup.h"

#include <string>
#include <string_view>

namespace parents {

class GDD : public GroupDropdownBase {
public:
    engine::Ref<engine::GameObject> groupInputContainer;
    engine::Ref<engine::Text> groupInputTitle;
    engine::Ref<engine::Text> groupInputAdd;
    engine::Ref<engine::Text> groupInputPlaceholder;
    engine::Ref<GroupNameErrorPopup> _groupNameErrorPopup;
    engine::Ref<GroupDeletionConfirmation> _groupDeletionConfirmationPopup;
    engine::Ref<GroupDeleteButton> _groupDeleteButton;

    void Awake() override;
    void Start() override;

    void addGroup();
    void cancel();
    void AttemptGroupRemoval();
    void RemoveGroup();

private:
    void OnSelectionChanged(int index) override;
    void Flush();
};

}  // namespace parents
