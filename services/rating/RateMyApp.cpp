/*
 * Decides once per armed check whether the rating panel opens, and handles its answers. Update
 * takes the request from GameData, CheckIfAppRaterCanActivate weighs the stored preferences
 * against today's date, and TogglePanel shows the result. The yes and no buttons pass through
 * AskGate, which runs the answer at once or after the calculator's question. The closing paths
 * meet in Deactivate, which writes "AppRated" and so makes later checks refuse.
 */
#include "services/rating/RateMyApp.h"

#include "core/GameData.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/net/UrlEncoding.h"
#include "engine/platform/Links.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"
#include "services/UserActions.h"
#include "ui/AddressNotice.h"

namespace services {

void RateMyApp::Awake() { LocalizeTexts(); }

void RateMyApp::LocalizeTexts() {
    const auto& localization = engine().localization();
    if (_rateAppTitleText) _rateAppTitleText->text = localization.Get("RATE_TITLE");
    if (_rateAppYesHeadlineText) _rateAppYesHeadlineText->text = localization.Get("RATE_YES_HEADLINE");
    if (_rateAppYesBodyText) _rateAppYesBodyText->text = localization.Get("RATE_YES_BODY");
    if (_rateAppNoHeadlineText) _rateAppNoHeadlineText->text = localization.Get("RATE_NO_HEADLINE");
    if (_rateAppNoBodyText) _rateAppNoBodyText->text = localization.Get("RATE_NO_BODY");
    const std::string& language = localization.language();
    // Other languages keep the font size the text already has.
    if ((language == "ES" || language == "FR") && _rateAppTitleText) _rateAppTitleText->fontSize = 82;
    if (language == "NO" && _rateAppYesBodyText) _rateAppYesBodyText->fontSize = 53;
}

void RateMyApp::Update() {
    if (core::GameData::CheckAppRater()) {
        // Disarmed before the decision, so a refusal is not worked out and logged again on the
        // next frame.
        core::GameData::ToggleAppRaterCheck(false);
        if (CheckIfAppRaterCanActivate()) {
            engine::LogMessage("Activating AppRater...");
            // Deactivate takes this flag back, so a new way of closing the panel has to go through
            // it.
            core::GameData::SetIsPopup(true);
            TogglePanel(true);
        } else {
            engine::LogMessage("AppRater activation not authorized!");
            TogglePanel(false);
        }
    }
    // On a screen whose back key goes through one dispatcher, a press that closed something is
    // used up there and the dispatcher tells this prompt itself; the others arrive here.
    if (engine().events().backKeyDown()) Deactivate();
}

bool RateMyApp::CheckIfAppRaterCanActivate() {
    auto& preferences = engine().preferences();
    if (preferences.GetInt("AppRated") != 0) {
        engine::LogMessage("User has already rated app in the past");
        return false;
    }
    // Read once, so the day compared and the day stored are the same even if midnight passes in
    // between.
    const CalendarDate now = today();
    engine::LogMessage("Current UTC date is " + now.Format());
    const std::string stored = preferences.GetString("InstallDate");
    if (stored.empty()) {
        preferences.SetString("InstallDate", now.Format());
        preferences.Save();
        engine::LogMessage("Setting install date as current date and returning from AppRater...");
        return false;
    }
    const auto installed = CalendarDate::Parse(stored);
    if (!installed) {
        // A damaged date counts from today, so the prompt waits its days again rather than never.
        engine::LogWarning("AppRater: the install date \"{}\" is not MM/dd/yyyy; counting from today", stored);
        preferences.SetString("InstallDate", now.Format());
        preferences.Save();
        return false;
    }
    engine::LogMessage("Install Date in UTC is " + installed->Format());
    // The comparison is strict: installed on the 10th with 3 required days, the 13th is still
    // refused and the 14th is the first day that passes.
    if (!(now > installed->PlusDays(_requiredDays))) {
        engine::LogMessage("Not enough days have passed for AppRater to activate!");
        return false;
    }
    engine::LogMessage("Date is now " + now.Format() + ", so at least " + std::to_string(_requiredDays) + " have passed from " +
                       installed->Format());
    const int launches = preferences.GetInt("openTimes");
    // Strict as well: with 5 required launches, a count of 5 is refused and 6 opens the prompt.
    if (launches > _requiredLaunchTimes) {
        engine::LogMessage("Game has been launched enough times, show AppRater!");
        return true;
    }
    engine::LogMessage("Enough days have passed, but not enough launches for AppRater! Current launches: " +
                       std::to_string(launches));
    return false;
}

// Changes visibility only; the popup flag and the preferences are left to the callers.
void RateMyApp::TogglePanel(bool activate) {
    if (_appRater) _appRater->SetActive(activate);
    if (_backgroundDarkener) _backgroundDarkener->SetActive(activate);
}

void RateMyApp::Deactivate() {
    core::GameData::SetIsPopup(false);
    engine().events().backKeyLeavesApp = true;
    auto& preferences = engine().preferences();
    preferences.SetInt("AppRated", 1);
    preferences.Save();
    TogglePanel(false);
}

void RateMyApp::ExitButton() {
    LogUserAction(UserAction::AppRaterClosed);
    Deactivate();
}

void RateMyApp::YesButton() { AskGate(&RateMyApp::Yes); }

void RateMyApp::NoButton() { AskGate(&RateMyApp::No); }

// Takes the answer as a member pointer, so both buttons share one path to the gate.
void RateMyApp::AskGate(void (RateMyApp::*answer)()) {
    if (!_answerCalculator) {
        (this->*answer)();
        return;
    }
    // The callback may run after this prompt is gone, so it holds a Ref and tests it first. Its
    // bool is ignored: being called at all counts as success. It is set before the question is
    // created, so the question has somewhere to report.
    _answerCalculator->SetSuccessMethod([self = engine::Ref<RateMyApp>(this), answer](bool) {
        if (self) (self.get()->*answer)();
    });
    _answerCalculator->CreateQuestion();
}

void RateMyApp::Yes() {
    LogUserAction(UserAction::AppRaterYesPressed);
    if (_storePageUrl.empty()) {
        engine::LogWarning("AppRater: the store page has no address (setting storePageUrl)");
        ui::AddressNotice::Tell(engine(), "storePageUrl");
    } else {
        engine().links().Open(_storePageUrl);
    }
    // Reached without a store address too, so a yes is recorded and closes the panel either way.
    Deactivate();
}

void RateMyApp::No() {
    SendEmail();
    Deactivate();
}

void RateMyApp::SendEmail() {
    LogUserAction(UserAction::AppRaterEmailSent);
    if (_feedbackEmailAddress.empty()) {
        engine::LogWarning("AppRater: the feedback mail has no address (setting feedbackEmail)");
        ui::AddressNotice::Tell(engine(), "feedbackEmail");
        // Leaves only the mail unsent; No still goes on to close the panel.
        return;
    }
    // The address is a setting: encoded around its "@", so a "?" or "&" in it cannot add a
    // recipient, a header or a body to the mail.
    const auto at = _feedbackEmailAddress.rfind('@');
    // Splitting at the last "@" leaves exactly one unencoded: "a@b@c" becomes "a%40b@c". Text
    // without any "@" is encoded whole.
    const std::string address = at == std::string::npos
                                    ? engine::PercentEncode(_feedbackEmailAddress)
                                    : engine::PercentEncode(std::string_view(_feedbackEmailAddress).substr(0, at)) + "@" +
                                          engine::PercentEncode(std::string_view(_feedbackEmailAddress).substr(at + 1));
    engine().links().Open("mailto:" + address + "?subject=" + engine::PercentEncode(_feedbackEmailSubject) + "&body=");
}

}  // namespace services
