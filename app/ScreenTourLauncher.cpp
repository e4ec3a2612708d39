// The launcher build's screen tour (ScreenTour.h): the tiles behind the lock, the unlock gate, the
// grown-ups' controls and each of their popups (the group list, the add panel, a refused name,
// the removal confirmation, the newsletter's gate, popup and notice), the rate prompt and the
// gate before its answers, and the notice that a link has no address.

#include "app/ScreenTourStops.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "parents/groups/GDD.h"
#include "parents/groups/GroupDeletionConfirmation.h"
#include "parents/groups/GroupNameErrorPopup.h"
#include "services/newsletter/EmailInputErrorPopup.h"
#include "services/newsletter/MailchimpSubscriber.h"
#include "services/rating/RateMyApp.h"
#include "ui/AddressNotice.h"
#include "ui/gate/CalculatorGate.h"

namespace app {
namespace {

constexpr double kStartUp = 1;   // the screen's first frames and its start-up checks
constexpr double kPanel = 0.3;   // a popup's first frames

template <typename T>
T* Find(const engine::Engine& engine) {
    return engine.FindObjectOfType<T>(true);
}

void CloseOpenGates(const engine::Engine& engine) {
    for (auto* gate : engine.FindObjectsOfType<ui::CalculatorGate>())
        if (gate->isOpen()) gate->Close();
}

}  // namespace

bool LauncherTour(TourSteps& steps) {
    auto& engine = steps.engine;
    engine.LoadScreen(0);
    steps.advance(kStartUp);
    steps.visit("Tiles");
    if (!steps.Click("UnlockButton")) return false;
    steps.advance(kPanel);
    steps.visit("UnlockGate");
    if (!steps.PassGate()) return false;
    steps.visit("Groups");

    auto* groups = Find<parents::GDD>(engine);
    auto* list = groups ? groups->groupSelection.get() : nullptr;
    if (!list) return false;
    list->Show();
    steps.advance(kPanel);
    steps.visit("GroupList");
    list->Hide();
    list->SetValue(0);  // the add entry, as a pick of it
    steps.advance(kPanel);
    steps.visit("AddGroup");
    if (auto* notices = Find<parents::GroupNameErrorPopup>(engine)) {
        notices->ActivateTooLongNotice(parents::GDD::kLongestName);
        steps.advance(kPanel);
        steps.visit("NameNotice");
        notices->Deactivate();
    }
    groups->cancel();
    if (auto* confirmation = Find<parents::GroupDeletionConfirmation>(engine)) {
        confirmation->Activate("Tobbu");
        steps.advance(kPanel);
        steps.visit("RemovalConfirmation");
        confirmation->Deactivate();
    }

    if (!steps.Click("EmailInputPopupButton")) return false;
    steps.advance(kPanel);
    steps.visit("NewsletterGate");
    if (!steps.PassGate()) return false;
    steps.visit("Newsletter");
    if (auto* notices = Find<services::EmailInputErrorPopup>(engine)) {
        notices->ActivateNameErrorPopup();
        steps.advance(kPanel);
        steps.visit("EmailNotice");
        notices->Deactivate();
    }
    if (auto* subscriber = Find<services::MailchimpSubscriber>(engine)) subscriber->DeactivateEmailInputPopup();

    auto* rater = Find<services::RateMyApp>(engine);
    if (!rater) return false;
    rater->TogglePanel(true);
    steps.advance(kPanel);
    steps.visit("RatePrompt");
    if (!steps.Click("AppRater/YesButton")) return false;
    steps.advance(kPanel);
    steps.visit("RateGate");
    CloseOpenGates(engine);
    rater->TogglePanel(false);

    ui::AddressNotice::Tell(engine, "storePageUrl");
    steps.advance(kPanel);
    steps.visit("AddressNotice");
    return true;
}

}  // namespace app
