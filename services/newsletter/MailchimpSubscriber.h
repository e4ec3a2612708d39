#pragma once
// The newsletter sign-up popup of the launcher screen. The address typed is given a light test
// (longer than two characters, with an at sign) and posted as the mailing list's sign-up form:
//
//   POST <newsletterHost>/subscribe/post?u=<newsletterAccount>&id=<newsletterList>
//        EMAIL=<address>  b_<account>_<list>=  group[27906]=<4 FI | 16 SV, SV_FI | 8 others>
//
// Any answer without an error status counts as success ("NewsletterSubscription" = 1, for
// good); a failure shows the connection notice and leaves the address in the field for another
// try. Nothing is retried by itself. The popup's texts follow one of two styles (_defaultStyle).

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/newsletter/EmailInputErrorPopup.h"
#include "services/newsletter/EmailInputPopupButton.h"
#include "services/newsletter/EmailInputSuccessPopup.h"

#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace services {

class MailchimpSubscriber : public engine::Component {
public:
    engine::Ref<engine::GameObject> _emailInputContainer;
    engine::Ref<engine::InputField> _emailInputField;
    engine::Ref<engine::Text> _emailInput;
    engine::Ref<engine::Text> _emailInputTitle;
    engine::Ref<engine::Text> _emailInputBody;
    engine::Ref<engine::Text> _emailInputButtonLabel;
    engine::Ref<engine::Text> _emailInputPlaceholder;
    engine::Ref<EmailInputErrorPopup> _emailInputErrorPopup;
    engine::Ref<EmailInputSuccessPopup> _emailInputSuccessPopup;
    engine::Ref<EmailInputPopupButton> _emailInputPopupButton;
    engine::Ref<engine::GameObject> _loadingIndicator;
    bool _defaultStyle = true;

    void Awake() override;
    // A closed popup abandons a post in flight (its routine stops with the popup).
    void OnDisable() override;

    void ActivateEmailInputPopup();
    void DeactivateEmailInputPopup();
    void OnNewsletterSubscriptionClick();
    void ToggleStyle(bool useDefault) { _defaultStyle = useDefault; }
    void OnSubscribeSuccess();
    void OnSubscribeError();

    bool posting() const { return posting_; }

    // The sign-up post for an address in a language, from the settings.
    static engine::WebRequest SignUpRequest(const engine::Settings& settings, const std::string& address,
                                            std::string_view language);
    static std::string InterestGroup(std::string_view language);

private:
    engine::Routine RegisterToMailChimpList(std::string address);

    bool posting_ = false;
};

}  // namespace services
