/*
 * Shows or hides the button's own object according to a stored preference, which is read afresh
 * each time.
 */
#include "services/newsletter/EmailInputPopupButton.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace services {
namespace {

bool Subscribed(engine::Engine& engine) { return engine.preferences().GetInt("NewsletterSubscription") != 0; }

}  // namespace

void EmailInputPopupButton::Awake() {
    if (Subscribed(engine())) gameObject().SetActive(false);
}

void EmailInputPopupButton::Activate() {
    // Once a subscription is recorded this call changes nothing, so callers need not test for it
    // themselves.
    if (!Subscribed(engine())) gameObject().SetActive(true);
}

void EmailInputPopupButton::Deactivate() { gameObject().SetActive(false); }

}  // namespace services
