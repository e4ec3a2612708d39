/*
 * Orders the screen's start: the rate prompt is held back in Awake, then Start waits for the
 * Firebase handler, and LoadingDone offers the newsletter and releases the prompt. With no handler
 * wired up, LoadingDone runs straight away, so the prompt is not held back forever.
 */
#include "parents/launcher/LauncherStartup.h"

#include "core/GameData.h"
#include "core/LaunchCounter.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/scene/Engine.h"

namespace parents {

void LauncherStartup::Awake() {
    core::GameData::ToggleAppRaterCheck(false);
    // The children count their starts in their own data folders; the prompt of this screen reads
    // the launcher's own count.
    engine::LogMessage("openTimes is " + std::to_string(core::LaunchCounter::CountLaunch(engine())));
}

void LauncherStartup::Start() {
    if (_firebaseHandler)
        _firebaseHandler->StartInitialization([self = engine::Ref<LauncherStartup>(this)] {
            // The callback may come after this component is gone; the captured reference is tested
            // before use.
            if (self) self->LoadingDone();
        });
    else
        LoadingDone();
}

void LauncherStartup::LoadingDone() {
    const auto& preferences = engine().preferences();
    if (_mailchimpSubscriber) {
        _mailchimpSubscriber->ToggleStyle(services::FirebaseHandler::GetRemoteBool(services::FirebaseHandler::kNewsletterPopupDefaultStyle));
        // The second value counts as 1 when it was never stored, so a new user gets the offer.
        const bool offered =
            preferences.GetInt("NewsletterSubscription") == 0 && preferences.GetInt("ShowNewsletterSubscriptionAtStartup", 1) == 1;
        if (offered && engine().settings().Get("newsletterHost").empty())
            engine::LogMessage("Newsletter: no newsletterHost is set; the sign-up does not open by itself");
        else if (offered)
            _mailchimpSubscriber->ActivateEmailInputPopup();
    }
    // Outside the newsletter block, so it runs without a subscriber too, and after it, so the
    // newsletter popup is asked to open first.
    core::GameData::ToggleAppRaterCheck(true);
}

}  // namespace parents
