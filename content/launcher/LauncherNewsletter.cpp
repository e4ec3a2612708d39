// The newsletter sign-up on the launcher screen: the popup with the address field, its typing
// mirror and the "posting" indicator, then the notices (bad address, failed post) and the
// success notice over it.

#include "content/CloseButton.h"
#include "content/Controls.h"
#include "content/Layout.h"
#include "content/launcher/LauncherSections.h"
#include "content/launcher/LauncherWidgets.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "parents/groups/InputFieldMirrorToggle.h"

namespace content::launcher {
namespace {

// A longest address that still makes sense (RFC 5321 allows 254 characters).
constexpr int kLongestAddress = 254;

// Two notices in one place, one for a bad address and one for a failed post, so just one should be
// visible at a time. They end at 60 - 140 = -80 and the shared button starts at -150 + 50 = -100,
// which leaves 20 between them.
services::EmailInputErrorPopup& BuildNotices(engine::Engine& engine, engine::GameObject& canvas) {
    auto popup = MakePopup(engine, canvas, "EmailInputErrorPopup", {900, 440});
    auto& notices = popup.layer.AddComponent<services::EmailInputErrorPopup>();
    auto& name = Place(engine, popup.panel, "NameErrorPopup", {0, 60}, {860, 280});
    notices._nameErrorPopup = &name;
    notices._nameErrorPopupText = &Label(engine, name, "Text", {0, 0}, {840, 260}, 44);
    auto& connection = Place(engine, popup.panel, "ConnectionErrorPopup", {0, 60}, {860, 280});
    notices._connectionErrorPopup = &connection;
    notices._connectionErrorPopupText = &Label(engine, connection, "Text", {0, 0}, {840, 260}, 44);
    auto dismiss = MakeButton(engine, popup.panel, "GotItButton", {0, -150}, {360, 100}, kActionColour, 44,
                              Call(notices, &services::EmailInputErrorPopup::Deactivate));
    notices._buttonLabel = &dismiss.caption;
    return notices;
}

// With a single message there is no notice object to switch, so the label sits straight on the
// panel.
services::EmailInputSuccessPopup& BuildSuccess(engine::Engine& engine, engine::GameObject& canvas) {
    auto popup = MakePopup(engine, canvas, "EmailInputSuccessPopup", {900, 440});
    auto& success = popup.layer.AddComponent<services::EmailInputSuccessPopup>();
    success._popupText = &Label(engine, popup.panel, "Text", {0, 60}, {840, 260}, 44);
    auto dismiss = MakeButton(engine, popup.panel, "GotItButton", {0, -150}, {360, 100}, kActionColour, 44,
                              Call(success, &services::EmailInputSuccessPopup::Deactivate));
    success._buttonLabel = &dismiss.caption;
    return success;
}

}  // namespace

// The subscriber sits on the form's layer and holds pointers to the field, the labels, the
// indicator and both result popups. It is created first, because the join button, the close button
// and the back key all bind calls to it. The form's layer is registered with the back key before
// the notices and the success popup.
services::MailchimpSubscriber& BuildNewsletter(engine::Engine& engine, engine::GameObject& canvas,
                                               services::EmailInputPopupButton& button, parents::BackKeyDispatcher& backKey) {
    auto popup = MakePopup(engine, canvas, "EmailInputContainer", {1200, 760});
    // The form stays hidden until it is asked for, while its parts are built and wired below.
    popup.layer.SetActive(false);
    auto& subscriber = popup.layer.AddComponent<services::MailchimpSubscriber>();
    subscriber._emailInputContainer = &popup.layer;
    subscriber._emailInputPopupButton = &button;
    // Narrow enough to keep clear of the close button in the corner.
    subscriber._emailInputTitle = &Label(engine, popup.panel, "Title", {0, 290}, {900, 110}, 60);
    subscriber._emailInputTitle->bold = true;
    subscriber._emailInputBody = &Label(engine, popup.panel, "Body", {0, 140}, {1100, 180}, 40);
    auto field = MakeTextField(engine, popup.panel, "EmailInputField", {0, -30}, {1000, 110}, 44);
    // Set on the real field alone; the mirror accepts no typing, so it needs no limit of its own.
    field.field.characterLimit = kLongestAddress;
    subscriber._emailInputField = &field.field;
    subscriber._emailInput = &field.text;
    subscriber._emailInputPlaceholder = &field.placeholder;
    auto join = MakeButton(engine, popup.panel, "JoinButton", {0, -220}, {560, 120}, kActionColour, 44,
                           Call(subscriber, &services::MailchimpSubscriber::OnNewsletterSubscriptionClick));
    subscriber._emailInputButtonLabel = &join.caption;
    // On a panel of 1200 by 760 this centre lies 75 in from the right edge and 75 down from the
    // top (600 - 525 and 380 - 305). The title, 900 wide, ends at 450, which is 75 short of it.
    auto& close = AddCloseButton(engine, popup.panel, "CloseButton", {525, 305});
    // The close button comes without an action of its own here. It gets the same call as the back
    // key below, so both close the form in one way.
    close.onClick.AddPersistentListener(Call(subscriber, &services::MailchimpSubscriber::DeactivateEmailInputPopup));
    backKey.AddPopup(popup.layer, Call(subscriber, &services::MailchimpSubscriber::DeactivateEmailInputPopup));

    // A child of the layer, not of the panel: its height is measured from the layer, and it
    // disappears when the form is hidden.
    auto& mirrorPanel = Place(engine, popup.layer, "InputMirror", {0, 450}, {1300, 150});
    AddControlImage(engine, mirrorPanel, ControlShape::Panel, kPanelColour);
    auto mirror = MakeTextField(engine, mirrorPanel, "MirrorField", {0, 0}, {1200, 110}, 44);
    mirror.field.interactable = false;
    mirrorPanel.SetActive(false);
    auto& toggle = popup.layer.AddComponent<parents::InputFieldMirrorToggle>();
    toggle._inputField = &field.field;
    toggle._inputFieldMirror = &mirror.field;
    toggle._inputFieldMirrorPlaceholder = &mirror.placeholder;
    // This form has no cancel button, so the corner close button takes that part.
    toggle._originalCancel = &close;
    // Tells the shared toggle which of the two forms it serves; the group panel passes GroupInput.
    toggle._inputFieldMirrorType = parents::InputFieldMirrorType::EmailInput;

    // While the form is posted: a layer that holds every touch, with its caption.
    auto& loading = Place(engine, popup.layer, "LoadingIndicator", {0, 0}, {1200, 760});
    // At alpha 0.85 the form still shows faintly through.
    AddControlImage(engine, loading, ControlShape::Panel, {1, 1, 1, 0.85f});
    Label(engine, loading, "Caption", {0, 0}, {1100, 120}, 52);
    // Starts hidden, or it would block the form as soon as that opens; the subscriber gets the
    // pointer to switch it.
    loading.SetActive(false);
    subscriber._loadingIndicator = &loading;

    // Both result popups hang on the canvas, not on the form's layer, so closing the form doesn't
    // hide a message about its outcome. They are built after the form, so they come later among
    // the canvas's children and are drawn over it.
    auto& notices = BuildNotices(engine, canvas);
    subscriber._emailInputErrorPopup = &notices;
    backKey.AddPopup(notices.gameObject(), Call(notices, &services::EmailInputErrorPopup::Deactivate));
    auto& success = BuildSuccess(engine, canvas);
    subscriber._emailInputSuccessPopup = &success;
    // Each popup is registered with its own Deactivate, so the back key closes the message without
    // closing the form through it.
    backKey.AddPopup(success.gameObject(), Call(success, &services::EmailInputSuccessPopup::Deactivate));
    return subscriber;
}

}  // namespace content::launcher
