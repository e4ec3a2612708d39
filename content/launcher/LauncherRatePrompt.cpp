// The rate prompt of the launcher screen: a darkened screen and a panel with the title, a yes
// side (to the store page) and a no side (a feedback mail), and a close button. Its thresholds,
// store page and feedback mail come from the settings.

#include "content/CloseButton.h"
#include "content/Controls.h"
#include "content/Layout.h"
#include "content/launcher/LauncherSections.h"
#include "content/launcher/LauncherWidgets.h"
#include "engine/io/Settings.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace content::launcher {
namespace {

constexpr int kDefaultRequiredDays = 3;
constexpr int kDefaultRequiredLaunches = 5;

int WholeSetting(const engine::Settings& settings, std::string_view key, int fallback) {
    const auto value = settings.GetNumber(key);
    if (!value || *value < 0 || *value > 100000 || std::floor(*value) != *value) return fallback;
    return int(*value);
}

// One side of the answer: a button holding its headline and body.
void Side(engine::Engine& engine, engine::GameObject& panel, std::string name, float x, engine::Color colour,
          std::function<void()> onClick, engine::Ref<engine::Text>& headline, engine::Ref<engine::Text>& body) {
    auto side = MakeButton(engine, panel, std::move(name), {x, -40}, {560, 440}, colour, 40, std::move(onClick));
    side.caption.gameObject().SetActive(false);
    headline = &Label(engine, side.object(), "Headline", {0, 130}, {520, 110}, 52);
    headline->bold = true;
    body = &Label(engine, side.object(), "Body", {0, -60}, {520, 260}, 38);
}

}  // namespace

services::RateMyApp& BuildRatePrompt(engine::Engine& engine, engine::GameObject& canvas, parents::BackKeyDispatcher& backKey) {
    const auto& settings = engine.settings();
    auto& darkener = Place(engine, canvas, "RateDarkener", {0, 0}, {4000, 3000});
    darkener.AddComponent<engine::Image>().color = {0, 0, 0, 0.55f};
    darkener.SetActive(false);
    auto& panel = Place(engine, canvas, "AppRater", {0, 0}, {1300, 800});
    AddControlImage(engine, panel, ControlShape::Panel, kPanelColour);
    panel.SetActive(false);

    auto& rater = canvas.AddComponent<services::RateMyApp>();
    rater._appRater = &panel;
    rater._backgroundDarkener = &darkener;
    rater._requiredDays = WholeSetting(settings, "rateRequiredDays", kDefaultRequiredDays);
    rater._requiredLaunchTimes = WholeSetting(settings, "rateRequiredLaunches", kDefaultRequiredLaunches);
    rater._feedbackEmailAddress = settings.Get("feedbackEmail");
    rater._feedbackEmailSubject = settings.Get("feedbackSubject");
    rater._storePageUrl = settings.Get("storePageUrl");
    // Narrow enough to keep clear of the close button in the corner; a long title is set smaller.
    rater._rateAppTitleText = &Label(engine, panel, "Title", {0, 320}, {880, 110}, 64);
    rater._rateAppTitleText->bold = true;
    Side(engine, panel, "YesButton", -300, {0.75f, 0.9f, 0.7f, 1}, Call(rater, &services::RateMyApp::YesButton),
         rater._rateAppYesHeadlineText, rater._rateAppYesBodyText);
    Side(engine, panel, "NoButton", 300, {0.9f, 0.85f, 0.75f, 1}, Call(rater, &services::RateMyApp::NoButton),
         rater._rateAppNoHeadlineText, rater._rateAppNoBodyText);
    AddCloseButton(engine, panel, "CloseButton", {575, 325}).onClick.AddPersistentListener(
        Call(rater, &services::RateMyApp::ExitButton));
    backKey.AddPopup(panel, Call(rater, &services::RateMyApp::Deactivate));
    backKey.AddWitness(Call(rater, &services::RateMyApp::Deactivate));
    return rater;
}

}  // namespace content::launcher
