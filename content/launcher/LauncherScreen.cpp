// The launcher build's one screen (screen 0): the maker's apps as tiles, and behind the lock the
// grown-up controls: player groups and the newsletter button; the rate prompt; the gates.
// Sections are built in drawing order, popups last so they cover the rest (the lock's buttons
// too), the gates over everything; the back key goes through one dispatcher for the whole screen.

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/launcher/LauncherSections.h"
#include "content/launcher/LauncherWidgets.h"
#include "content/parents/CalculatorPanel.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "parents/gates/CalculatorPopUp.h"
#include "parents/gates/GroupRemoveCalculator.h"
#include "parents/gates/MailchimpCalculator.h"
#include "parents/launcher/LauncherStartup.h"
#include "parents/launcher/androidUtilities.h"
#include "parents/launcher/LockScreen.h"
#include "services/FirebaseHandler.h"

namespace content::launcher {
namespace {

// Gate must derive from parents::CalculatorGate: the back key closes it through that base's Close.
// The concrete type is returned so the caller can set the fields that belong to it.
template <typename Gate>
Gate& BuildGate(engine::Engine& engine, engine::GameObject& canvas, std::string name, parents::BackKeyDispatcher& backKey) {
    auto& gate = content::BuildCalculatorPanel<Gate>(engine, canvas, std::move(name));
    // The base is named explicitly because Call deduces its type from both arguments, and a Gate
    // reference beside a CalculatorGate method would give two different answers.
    backKey.AddPopup(gate.gameObject(), Call<parents::CalculatorGate>(gate, &parents::CalculatorGate::Close));
    return gate;
}

// Later parts need references to earlier ones, so much of the wiring follows the building: the
// newsletter, lock and unlock buttons are made with an empty handler and get their real listener
// once the lock screen or gate they call exists.
void BuildLauncherScreen(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // Must exist before the sections: the groups, newsletter, rate prompt and gates are handed
    // this one dispatcher by reference.
    auto& backKey = canvas.AddComponent<parents::BackKeyDispatcher>();
    const auto& localization = engine.localization();

    auto& background = Place(engine, canvas, "Background", {0, 0}, {4000, 1080}).AddComponent<engine::Image>();
    background.color = {0.62f, 0.82f, 0.95f, 1};
    background.raycastTarget = false;
    auto& title = Label(engine, canvas, "Title", {0, 480}, {900, 90}, 60);
    title.bold = true;
    title.text = localization.Get("LAUNCHER_TITLE");

    BuildTiles(engine, canvas);

    // The grown-up controls, hidden while the lock is closed.
    auto& parentsArea = Place(engine, canvas, "ParentsArea", {0, 370}, {1360, 110});
    // One group over the whole row: the lock screen receives it below and so reaches the
    // newsletter button and the controls BuildGroups adds to the row as a unit.
    auto& parentsGroup = parentsArea.AddComponent<engine::CanvasGroup>();
    auto newsletter = MakeButton(engine, parentsArea, "EmailInputPopupButton", {310, 0}, {560, 100}, kLinkColour, 40, {});
    newsletter.caption.text = localization.Get("NEWSLETTER_BUTTON");
    auto& newsletterButton = newsletter.object().AddComponent<services::EmailInputPopupButton>();
    // The lock's buttons lie under every popup, whose darkened layer covers and blocks them.
    auto lock = MakeButton(engine, canvas, "LockButton", {0, -470}, {420, 100}, kQuietColour, 40, {});
    lock.caption.text = localization.Get("LOCK");
    auto unlock = MakeButton(engine, canvas, "UnlockButton", {0, -470}, {420, 100}, kQuietColour, 40, {});
    unlock.caption.text = localization.Get("UNLOCK");
    const auto groups = BuildGroups(engine, canvas, parentsArea, newsletterButton, backKey);
    auto& subscriber = BuildNewsletter(engine, canvas, newsletterButton, backKey);
    BuildRatePrompt(engine, canvas, backKey);
    auto& startup = canvas.AddComponent<parents::LauncherStartup>();
    startup._mailchimpSubscriber = &subscriber;
    startup._firebaseHandler = &canvas.AddComponent<services::FirebaseHandler>();
    canvas.AddComponent<parents::androidUtilities>()._className = parents::UtilitiesClassName(engine.settings());

    auto& lockScreen = canvas.AddComponent<parents::LockScreen>();
    lockScreen.lockButton = &lock.button;
    lockScreen.unlockButton = &unlock.button;
    lockScreen._parentsArea = &parentsGroup;
    // Locking calls the lock screen directly, while the unlock button is wired at the end to a
    // gate.
    lock.button.onClick.AddPersistentListener(Call(lockScreen, &parents::LockScreen::Lock));

    auto& removeGate = BuildGate<parents::GroupRemoveCalculator>(engine, canvas, "GroupRemoveCalculator", backKey);
    // groups is const, but its members are references, so the drop-down can still be stored for
    // later changes.
    removeGate._groupDropdown = &groups.dropdown;
    groups.confirmButton.GetComponent<engine::Button>()->onClick.AddPersistentListener(
        Call<parents::CalculatorGate>(removeGate, &parents::CalculatorGate::CreateQuestion));
    auto& newsletterGate = BuildGate<parents::MailchimpCalculator>(engine, canvas, "MailchimpCalculator", backKey);
    newsletterGate._mailchimpSubscriber = &subscriber;
    newsletter.button.onClick.AddPersistentListener(Call<parents::CalculatorGate>(newsletterGate, &parents::CalculatorGate::CreateQuestion));

    // Placed before its gate so that the gate draws over it, yet after the sections and the other
    // two gates, so it darkens those when shown.
    auto& darkener = Place(engine, canvas, "UnlockDarkener", {0, 0}, {4000, 1080});
    darkener.AddComponent<engine::Image>().color = {0, 0, 0, 0.3f};
    darkener.SetActive(false);
    auto& unlockGate = BuildGate<parents::CalculatorPopUp>(engine, canvas, "CalculatorPopUp", backKey);
    unlockGate.BgDarkener = &darkener;
    // createQuestion is a member of CalculatorPopUp itself, not the base's CreateQuestion, so Call
    // needs no explicit type here.
    unlock.button.onClick.AddPersistentListener(Call(unlockGate, &parents::CalculatorPopUp::createQuestion));
}

// Constructing this object during static initialisation registers the builder, so it needs no
// direct call from here.
const content::ScreenRegistration registration("launcher", 0, BuildLauncherScreen);

}  // namespace
}  // namespace content::launcher
