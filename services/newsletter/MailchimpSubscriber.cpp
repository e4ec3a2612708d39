/*
 * Runs the sign-up from the click to the stored result. A click tests the address and starts a
 * coroutine, which posts the form, waits for the answer and ends in OnSubscribeSuccess or
 * OnSubscribeError. The flag posting_ spans the wait and blocks further clicks, so each way out of
 * the wait has to clear it. Success writes the preference that the popup button reads, then closes
 * the input popup.
 */
#include "services/newsletter/MailchimpSubscriber.h"

#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/net/UrlEncoding.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8Text.h"
#include "services/UserActions.h"

namespace services {

void MailchimpSubscriber::Awake() {
    const auto& localization = engine().localization();
    // The style is read here, so a ToggleStyle call after this point leaves the title and button
    // label as they are.
    if (_emailInputTitle) _emailInputTitle->text = localization.Get(_defaultStyle ? "NEWSLETTER_POPUP_TITLE" : "NEWSLETTER_POPUP_TITLE_ALTER");
    if (_emailInputButtonLabel)
        _emailInputButtonLabel->text = localization.Get(_defaultStyle ? "NEWSLETTER_POPUP_JOIN" : "NEWSLETTER_POPUP_JOIN_ALTER");
    if (_emailInputBody) _emailInputBody->text = localization.Get("NEWSLETTER_POPUP_BODY");
    if (_loadingIndicator)
        if (auto* caption = _loadingIndicator->GetComponentInChildren<engine::Text>(true))
            caption->text = localization.Get("NEWSLETTER_POPUP_JOIN_CHECKER");
}

void MailchimpSubscriber::OnDisable() {
    // A routine stopped in mid-wait never reaches its own reset; without this one, a reopened
    // popup would ignore every click.
    posting_ = false;
    if (_loadingIndicator) _loadingIndicator->SetActive(false);
}

void MailchimpSubscriber::ActivateEmailInputPopup() {
    if (_emailInputContainer) _emailInputContainer->SetActive(true);
    if (_emailInputPlaceholder) _emailInputPlaceholder->text = engine().localization().Get("NEWSLETTER_POPUP_EMAIL_DEFAULT");
    if (_emailInputField) _emailInputField->SetText("");
}

void MailchimpSubscriber::DeactivateEmailInputPopup() {
    auto& preferences = engine().preferences();
    // Success closes the popup through here too, so a sign-up and a plain close both record 0.
    preferences.SetInt("ShowNewsletterSubscriptionAtStartup", 0);
    preferences.Save();
    if (_emailInputContainer) _emailInputContainer->SetActive(false);
}

void MailchimpSubscriber::OnNewsletterSubscriptionClick() {
    if (posting_) return;  // one post at a time: a second tap while it runs sends nothing more
    // The input field comes first, then the plain text. With neither, the address is empty and
    // ends in the name notice.
    const std::string address = _emailInputField ? _emailInputField->text() : _emailInput ? _emailInput->text : "";
    // Counts characters, not bytes: "a@b" has three and passes, while "ä@" has only two and is
    // refused although it takes three bytes.
    if (engine::utf8::Characters(address).size() > 2 && address.find('@') != std::string::npos)
        StartCoroutine(RegisterToMailChimpList(address));
    else if (_emailInputErrorPopup)
        _emailInputErrorPopup->ActivateNameErrorPopup();
}

// The match is exact and case-sensitive: "FI" gives 4, but "fi" falls through to 8.
std::string MailchimpSubscriber::InterestGroup(std::string_view language) {
    if (language == "FI") return "4";
    if (language == "SV" || language == "SV_FI") return "16";
    return "8";
}

engine::WebRequest MailchimpSubscriber::SignUpRequest(const engine::Settings& settings, const std::string& address,
                                                      std::string_view language) {
    const std::string& host = settings.Get("newsletterHost");
    const std::string& account = settings.Get("newsletterAccount");
    const std::string& list = settings.Get("newsletterList");
    // Without a host nothing leaves the machine: the request fails as it is sent.
    const std::string url =
        host.empty() ? std::string() : host + "/subscribe/post?u=" + engine::PercentEncode(account) + "&id=" + engine::PercentEncode(list);
    // The second field's name is built from the settings and its value stays empty: account "u1"
    // and list "x2" give "b_u1_x2".
    return engine::WebRequest::PostForm(url, {{"EMAIL", address},
                                              {"b_" + account + "_" + list, ""},
                                              {"group[27906]", InterestGroup(language)}});
}

// The address is taken by value because the click handler's own string is gone while the coroutine
// still waits.
engine::Routine MailchimpSubscriber::RegisterToMailChimpList(std::string address) {
    posting_ = true;
    if (_loadingIndicator) _loadingIndicator->SetActive(true);
    const auto result = co_await SignUpRequest(engine().settings(), address, engine().localization().language());
    // Cleared before the outcome is looked at, so a failed post can be tried again at once.
    posting_ = false;
    if (_loadingIndicator) _loadingIndicator->SetActive(false);
    if (result.ok()) {
        engine::LogMessage("Form sent without errors");
        OnSubscribeSuccess();
    } else {
        engine::LogMessage("Error sending the form: " + result.error);
        OnSubscribeError();
    }
}

void MailchimpSubscriber::OnSubscribeSuccess() {
    LogUserAction(UserAction::NewsletterSubscription);
    auto& preferences = engine().preferences();
    preferences.SetInt("NewsletterSubscription", 1);
    preferences.Save();
    if (_emailInputSuccessPopup) _emailInputSuccessPopup->Activate();
    if (_emailInputPopupButton) _emailInputPopupButton->Deactivate();
    DeactivateEmailInputPopup();
}

void MailchimpSubscriber::OnSubscribeError() {
    if (_emailInputErrorPopup) _emailInputErrorPopup->ActivateConnectionErrorPopup();
}

}  // namespace services
