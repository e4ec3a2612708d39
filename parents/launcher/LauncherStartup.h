#pragma once
// The launcher screen's start-up: this start is counted as a launch ("openTimes", which the rate
// prompt reads), and the rate prompt stays quiet until Firebase has started; once its first
// remote-configuration fetch is done (LoadingDone) the newsletter popup takes its text style from
// the remote value, opens by itself while no subscription is recorded, the start-up offer was
// never closed and there is a mailing list to sign up to ("newsletterHost"), and the rate prompt
// may decide once.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/FirebaseHandler.h"
#include "services/newsletter/MailchimpSubscriber.h"

namespace parents {

class LauncherStartup : public engine::Component {
public:
    engine::Ref<services::MailchimpSubscriber> _mailchimpSubscriber;
    engine::Ref<services::FirebaseHandler> _firebaseHandler;

    void Awake() override;
    void Start() override;
    void LoadingDone();
};

}  // namespace parents
