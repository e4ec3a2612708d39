// The player groups on the launcher screen: the drop-down and the remove button in the top row,
// then (drawn over the screen) the add panel with its typing mirror, the name notices and the
// removal confirmation.

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/launcher/LauncherSections.h"
#include "content/launcher/LauncherWidgets.h"
#include "engine/text/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "parents/groups/InputFieldMirrorToggle.h"

namespace content::launcher {
namespace {

// Four notices share one popup and one button. They have the same place and size, so two shown
// together would print over each other. The component gets each notice's object, to show or hide
// it, and its label, to fill in the text.
parents::GroupNameErrorPopup& BuildNameNotices(engine::Engine& engine, engine::GameObject& canvas) {
    auto popup = MakePopup(engine, canvas, "GroupNameErrorPopup", {900, 460});
    auto& notices = popup.layer.AddComponent<parents::GroupNameErrorPopup>();
    auto& separator = Place(engine, popup.panel, "SeparatorNotice", {0, 60}, {860, 300});
    notices._separatorPopup = &separator;
    notices._separatorPopupText = &Label(engine, separator, "Text", {0, 50}, {840, 160}, 44);
    // This notice alone has a second label, which shows the character itself in large type. The
    // sentence ends at 50 - 80 = -30 and the character starts at -80 + 45 = -35, so they stay
    // apart.
    notices._separatorCharText = &Label(engine, separator, "Character", {0, -80}, {300, 90}, 72);
    auto& duplicate = Place(engine, popup.panel, "DuplicateNotice", {0, 60}, {860, 300});
    notices._duplicatePopup = &duplicate;
    notices._duplicatePopupText = &Label(engine, duplicate, "Text", {0, 0}, {840, 260}, 44);
    auto& tooLong = Place(engine, popup.panel, "TooLongNotice", {0, 60}, {860, 300});
    notices._tooLongPopup = &tooLong;
    notices._tooLongPopupText = &Label(engine, tooLong, "Text", {0, 0}, {840, 260}, 44);
    auto& reserved = Place(engine, popup.panel, "ReservedNotice", {0, 60}, {860, 300});
    notices._reservedPopup = &reserved;
    notices._reservedPopupText = &Label(engine, reserved, "Text", {0, 0}, {840, 260}, 44);
    // The button and the back key, which BuildGroups registers, both call Deactivate, so either
    // way closes the popup alike.
    auto dismiss = MakeButton(engine, popup.panel, "GotItButton", {0, -160}, {360, 100}, kActionColour, 44,
                              Call(notices, &parents::GroupNameErrorPopup::Deactivate));
    notices._buttonText = &dismiss.caption;
    return notices;
}

// Builds the question with the group's name in bold under it. The confirming button's object goes
// out through confirmButton, because nothing in here gives that button an action.
parents::GroupDeletionConfirmation& BuildConfirmation(engine::Engine& engine, engine::GameObject& canvas,
                                                      engine::GameObject*& confirmButton) {
    auto popup = MakePopup(engine, canvas, "GroupDeletionConfirmation", {1000, 520});
    auto& confirmation = popup.layer.AddComponent<parents::GroupDeletionConfirmation>();
    confirmation._popupText = &Label(engine, popup.panel, "Text", {0, 140}, {940, 160}, 44);
    confirmation._groupName = &Label(engine, popup.panel, "GroupName", {0, 10}, {940, 100}, 56);
    confirmation._groupName->bold = true;
    // The two buttons are 400 wide at -230 and 230, which leaves a gap of 60 between cancelling
    // and removing.
    auto no = MakeButton(engine, popup.panel, "CancelButton", {-230, -170}, {400, 110}, kQuietColour, 44,
                         Call(confirmation, &parents::GroupDeletionConfirmation::Deactivate));
    confirmation._cancelButtonText = &no.caption;
    // The empty handler is deliberate: the button does nothing until the receiver of the returned
    // object gives it an action.
    auto yes = MakeButton(engine, popup.panel, "ConfirmButton", {230, -170}, {400, 110}, kWarningColour, 44, {});
    confirmation._confirmButtonText = &yes.caption;
    confirmButton = &yes.object();
    return confirmation;
}

}  // namespace

// The GDD component on the drop-down's object is the centre of this section: the buttons call it,
// and it holds pointers to the drop-down, the add panel and both popups. It is therefore created
// before anything that binds a call to it. The popups go on the canvas instead of the row, so they
// aren't tied to the row's place or size.
GroupsSection BuildGroups(engine::Engine& engine, engine::GameObject& canvas, engine::GameObject& row,
                          services::EmailInputPopupButton& newsletterButton, parents::BackKeyDispatcher& backKey) {
    // The top row, centred like the tiles under it: who is playing, and the remove button where
    // the newsletter button also sits.
    auto& selection = Place(engine, row, "GroupSelection", {-310, 0}, {560, 100});
    AddControlImage(engine, selection, ControlShape::Button, kPanelColour);
    auto& dropdown = selection.AddComponent<engine::Dropdown>();
    dropdown.itemHeight = 84;
    // The opened list in the app's look: a panel of rounded rows, the selected one highlighted.
    dropdown.look = {.listSprite = ControlSprite(engine, ControlShape::Panel),
                     .listColor = kPanelColour,
                     .itemSprite = ControlSprite(engine, ControlShape::Button),
                     .itemColor = {1, 1, 1, 1},
                     .selectedItemColor = kSelectedColour,
                     .textColor = kInkColour,
                     .padding = 14};
    // 520 wide inside a 560 wide control, so a long group name keeps 20 clear of each end.
    auto& caption = Label(engine, selection, "Caption", {0, 0}, {520, 90}, 44);
    dropdown.captionText = &caption;
    auto& gdd = selection.AddComponent<parents::GDD>();
    gdd.groupSelection = &dropdown;

    // Mirrors the drop-down: that one spans -590 to -30, this one 30 to 590, so the pair is
    // centred with a gap of 60.
    auto remove = MakeButton(engine, row, "GroupDeleteButton", {310, 0}, {560, 100}, kWarningColour, 40,
                             Call(gdd, &parents::GDD::AttemptGroupRemoval));
    // Set once, in the language current at build time; GDD gets no pointer to this caption, unlike
    // the add button's.
    remove.caption.text = engine.localization().Get("DELETE_GROUP");
    auto& deleteButton = remove.object().AddComponent<parents::GroupDeleteButton>();
    // Both buttons use the same place in the row, so this one has to know the other.
    deleteButton._emailInputPopupButton = &newsletterButton;
    gdd._groupDeleteButton = &deleteButton;

    // The add panel.
    auto panel = MakePopup(engine, canvas, "GroupInputContainer", {1100, 560});
    // Hidden from the start; the parts below are still created and wired while it is off.
    panel.layer.SetActive(false);
    // The whole layer is handed over, not just the panel, so hiding it takes the typing mirror
    // along.
    gdd.groupInputContainer = &panel.layer;
    gdd.groupInputTitle = &Label(engine, panel.panel, "Title", {0, 190}, {1040, 120}, 64);
    auto field = MakeTextField(engine, panel.panel, "GroupInputField", {0, 30}, {900, 110}, 48);
    gdd.groupInputField = &field.field;
    gdd.groupInput = &field.text;
    gdd.groupInputPlaceholder = &field.placeholder;
    auto add = MakeButton(engine, panel.panel, "AddButton", {230, -170}, {400, 110}, kActionColour, 48,
                          Call(gdd, &parents::GDD::addGroup));
    gdd.groupInputAdd = &add.caption;
    auto cancel = MakeButton(engine, panel.panel, "CancelButton", {-230, -170}, {400, 110}, kQuietColour, 44,
                             Call(gdd, &parents::GDD::cancel));
    cancel.caption.text = engine.localization().Get("CANCEL");
    // The back key runs the same cancel as the button, so both ways out leave the same state
    // behind.
    backKey.AddPopup(panel.layer, Call(gdd, &parents::GDD::cancel));

    // While the name is typed, a copy above where the on-screen keyboard would cover the panel.
    auto& mirrorPanel = Place(engine, panel.layer, "InputMirror", {0, 400}, {1300, 150});
    AddControlImage(engine, mirrorPanel, ControlShape::Panel, kPanelColour);
    auto mirror = MakeTextField(engine, mirrorPanel, "MirrorField", {0, 0}, {1200, 110}, 48);
    // The mirror only displays the name; typing stays with the real field.
    mirror.field.interactable = false;
    mirrorPanel.SetActive(false);
    // Sits on the layer, not on the mirror, which starts switched off, so the toggle isn't
    // switched off with it.
    auto& toggle = panel.layer.AddComponent<parents::InputFieldMirrorToggle>();
    toggle._inputField = &field.field;
    toggle._inputFieldMirror = &mirror.field;
    toggle._inputFieldMirrorPlaceholder = &mirror.placeholder;
    // The toggle needs the button that closes this form; the newsletter form passes its corner
    // close button instead.
    toggle._originalCancel = &cancel.button;
    toggle._inputFieldMirrorType = parents::InputFieldMirrorType::GroupInput;

    auto& notices = BuildNameNotices(engine, canvas);
    gdd._groupNameErrorPopup = &notices;
    backKey.AddPopup(notices.gameObject(), Call(notices, &parents::GroupNameErrorPopup::Deactivate));

    // BuildConfirmation fills this in before it returns, which the dereference at the end depends
    // on.
    engine::GameObject* confirmButton = nullptr;
    auto& confirmation = BuildConfirmation(engine, canvas, confirmButton);
    gdd._groupDeletionConfirmationPopup = &confirmation;
    backKey.AddPopup(confirmation.gameObject(), Call(confirmation, &parents::GroupDeletionConfirmation::Deactivate));
    // The confirm button's object goes back with GDD, so that the caller can attach the removal to
    // it.
    return {gdd, *confirmButton};
}

}  // namespace content::launcher
