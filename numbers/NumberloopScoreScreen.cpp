/*
 * Shows and hides the end-of-round panel and works out its rating. ChangeActiveState switches the
 * panel and then runs Show, which reads the driver's running totals, or Hide, which undoes the
 * music and the stars. The continue button only calls the driver, whose StartNextRound closes the
 * panel through ChangeActiveState(false).
 */
#include "numbers/NumberloopScoreScreen.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "numbers/NumberloopGameManager.h"

#include <algorithm>
#include <string>

namespace numbers {

NumberloopScoreScreen::Result NumberloopScoreScreen::Rate(int roundScore, int mistakeCount) {
    // No points would divide by zero, hence the separate 0; the product is formed in long long so
    // that it cannot overflow. With 44 points and 5 mistakes, 3900 / 44 truncates to 88, which
    // earns two stars.
    const int percent =
        roundScore == 0 ? 0 : std::clamp(static_cast<int>((static_cast<long long>(roundScore) - mistakeCount) * 100 / roundScore), 0, 100);
    if (percent >= 90) return {percent, "AMAIZING", 3};
    if (percent >= 76) return {percent, "FANTASTIC", 2};
    if (percent >= 51) return {percent, "CLEVER", 1};
    return {percent, "WAYTOGO", 0};
}

void NumberloopScoreScreen::Awake() {
    if (!objects) objects = gameObject().child(0);
    // Hides the panel directly, as ChangeActiveState(false) would also run Hide and change the
    // music.
    if (objects) objects->SetActive(false);
}

void NumberloopScoreScreen::ChangeActiveState(bool activate) {
    if (objects) objects->SetActive(activate);
    if (activate) Show();
    else Hide();
}

void NumberloopScoreScreen::Show() {
    auto* driver = NumberloopGameManager::Instance();
    if (!driver) return;
    if (auto* audio = driver->audioManager()) audio->ChangeBGM("scoreBgMusic", true);
    const auto result = Rate(driver->RoundScore, driver->MistakeCount);
    if (scorePercent) scorePercent->text = std::to_string(result.percent) + "%";
    if (starLabel) starLabel->text = engine().localization().Get(result.praiseKey, "Numberloop");
    // The id is kept so that Hide can stop the routine.
    if (result.stars > 0) starRoutine_ = StartCoroutine(ShowStars(result.stars));
    if (tobbuAnimator) tobbuAnimator->SetTrigger("ThumbsUpTrigger");
}

void NumberloopScoreScreen::Hide() {
    // A continue pressed while the stars still come in must not let one appear afterwards.
    StopCoroutine(starRoutine_);
    if (auto* driver = NumberloopGameManager::Instance(); driver && driver->audioManager())
        driver->audioManager()->ChangeBGM("bgmusic", true);
    for (const auto& star : stars)
        if (star) star->SetActive(false);
}

// The first star appears at once and each further one 0.5 s later, so three stars take 1 s. Slots
// missing from the layout are skipped.
engine::Routine NumberloopScoreScreen::ShowStars(int count) {
    auto show = [this](std::size_t i) {
        if (i < stars.size() && stars[i]) stars[i]->SetActive(true);
    };
    show(0);
    for (int i = 1; i < count; ++i) {
        co_await engine::WaitForSeconds(0.5);
        show(static_cast<std::size_t>(i));
    }
}

void NumberloopScoreScreen::OnContinueButtonPressed() {
    if (auto* driver = NumberloopGameManager::Instance()) driver->StartNextRound();
}

bool NumberloopScoreScreen::Invoke(std::string_view operation) {
    if (operation == "OnContinueButtonPressed") OnContinueButtonPressed();
    else return false;
    return true;
}

}  // namespace numbers
