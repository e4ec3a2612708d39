/*
 * Switches the rate prompt's check off in Awake and back on as the last step of LoadingDone, which
 * runs from the Firebase callback, or directly from Start when no handler is set.
 */
#include "parents/launcher/LauncherStartup.h"

#include "engine/Engine.h"
#include "engine/FirebaseClient.h"
#include "engine/Preferences.h"
#include "parents/GameData.h"

namespace parents {

void LauncherStartup::Awake() { GameData::ToggleAppRaterCheck(false); }

void LauncherStartup::Start() {
    // The callback may arrive after this component is gone, so it holds a Ref and tests it before
    // use.
    if (_firebaseHandler)
        _firebaseHandler->StartInitialization([self = engine::Ref<LauncherStartup>(this)] {
            if (self) self->LoadingDone();
        });
    else
        LoadingDone();
}

void LauncherStartup::LoadingDone() {
    const auto& preferences = engine().preferences();
    if (_mailchimpSubscriber) {
        _mailchimpSubscriber->ToggleStyle(engine().firebase().GetBool(services::FirebaseHandler::kNewsletterPopupDefaultStyle));
        // An unset start-up key counts as 1, so the popup opens until 0 is stored there or a
        // subscription is recorded.
        if (preferences.GetInt("NewsletterSubscription") == 0 && preferences.GetInt("ShowNewsletterSubscriptionAtStartup", 1) == 1)
            _mailchimpSubscriber->ActivateEmailInputPopup();
    }
    GameData::ToggleAppRaterCheck(true);
}

}  // namespace parents
