#pragma once
// The rate-the-app prompt of the launcher screen. Once per launcher start, when the start-up
// arms the check (GameData::CheckAppRater), it decides whether to open:
//   already rated ("AppRated")                  no
//   no "InstallDate" yet                        store today as MM/dd/yyyy, no
//   today not later than install date + days    no
//   "openTimes" not above the launches needed   no
//   otherwise                                   the panel opens (isPopup set)
// Yes opens the store page, no a feedback mail, the close button only closes; each records
// "AppRated" for good. A back-key press while the component runs records it too. Closing in
// any way lets the back key leave the app again (EventSystem::backKeyLeavesApp).
//
// The answers' buttons (YesButton, NoButton) go through the arithmetic gate _answerCalculator
// when there is one: a child cannot open the store or a mail from the prompt. A link without an
// address (no setting) opens nothing and the screen's AddressNotice says which setting is empty.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "services/rating/CalendarDate.h"
#include "ui/gate/ParentalCalculator.h"

#include <functional>
#include <string>
#include <string_view>

namespace services {

class RateMyApp : public engine::Component {
public:
    engine::Ref<engine::GameObject> _appRater;
    engine::Ref<engine::GameObject> _backgroundDarkener;
    int _requiredDays = 3;
    int _requiredLaunchTimes = 5;
    std::string _feedbackEmailAddress;
    std::string _feedbackEmailSubject;
    engine::Ref<engine::Text> _rateAppTitleText;
    engine::Ref<engine::Text> _rateAppNoHeadlineText;
    engine::Ref<engine::Text> _rateAppNoBodyText;
    engine::Ref<engine::Text> _rateAppYesHeadlineText;
    engine::Ref<engine::Text> _rateAppYesBodyText;
    // The app's page in the store (screen configuration from the settings).
    std::string _storePageUrl;
    // Where today's date comes from (the device's calendar; tests set their own days).
    std::function<CalendarDate()> today = CalendarDate::Today;
    // The gate in front of the answers; none: they run at once.
    engine::Ref<ui::ParentalCalculator> _answerCalculator;

    void Awake() override;
    void Update() override;

    void ExitButton();
    // The answers' buttons: Yes or No behind the gate.
    void YesButton();
    void NoButton();
    void Yes();
    void No();
    void Deactivate();

    bool CheckIfAppRaterCanActivate();
    void TogglePanel(bool activate);

private:
    void LocalizeTexts();
    void SendEmail();
    void AskGate(void (RateMyApp::*answer)());
};

}  // namespace services
