/*
 * Rates a finished round and presents the result, then undoes the presentation when the next round
 * starts. Show reads the driver's round score, starts the medal routine and resets the score; Hide
 * stops that routine and clears the medals. The continue button only asks the driver for the next
 * round and does not hide the screen itself.
 */
#include "letters/ScoreScreen.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "letters/GameManager.h"

#include <algorithm>
#include <string>

namespace letters {

ScoreScreen::Result ScoreScreen::Rate(int roundScore, int mistakeCount) {
    // Multiplying before the integer division keeps the fraction: 7 points and 2 mistakes give 500
    // / 7 = 71, so "CLEVER" with one medal. A score of 0 is handled apart because it would be the
    // divisor.
    const int percent = roundScore == 0 ? 0 : std::clamp((roundScore - mistakeCount) * 100 / roundScore, 0, 100);
    if (percent >= 90) return {percent, "AMAZING", 3};
    if (percent >= 76) return {percent, "FANTASTIC", 2};
    if (percent >= 51) return {percent, "CLEVER", 1};
    return {percent, "WAYTOGO", 0};
}

void ScoreScreen::Awake() {
    if (!objects) objects = gameObject().child(0);
}

void ScoreScreen::ChangeActiveState(bool activate) {
    if (objects) objects->SetActive(activate);
    if (activate) Show();
    else Hide();
}

void ScoreScreen::Show() {
    auto* driver = GameManager::Instance();
    if (!driver) return;
    if (auto* audio = driver->audioManager()) audio->ChangeBGM("scoreBgMusic", true);
    // The rating has to be taken before ResetRoundScore at the end of this method, which would
    // otherwise leave nothing to rate.
    const auto result = Rate(driver->RoundScore, driver->MistakeCount);
    if (scorePercent) scorePercent->text = std::to_string(result.percent) + "%";
    if (medalLabel) medalLabel->text = engine().localization().Get(result.praiseKey, "Letterloop");
    if (result.medals > 0) medalRoutine_ = StartCoroutine(ShowMedals(result.medals));
    if (tobbuAnimator) tobbuAnimator->SetTrigger("ThumbsUpTrigger");
    driver->ResetRoundScore();
}

void ScoreScreen::Hide() {
    // A continue pressed while the medals still come in must not let one appear afterwards.
    StopCoroutine(medalRoutine_);
    if (auto* driver = GameManager::Instance(); driver && driver->audioManager())
        driver->audioManager()->ChangeBGM("numberloop2", true);
    for (const auto& medal : medals)
        if (medal) medal->SetActive(false);
}

engine::Routine ScoreScreen::ShowMedals(int count) {
    auto show = [this](std::size_t i) {
        // A medal the layout does not provide is skipped, so a short list shows fewer medals
        // without an error.
        if (i < medals.size() && medals[i]) medals[i]->SetActive(true);
    };
    // The first medal appears without a wait, the others after half a second each: three medals
    // come at 0, 0.5 and 1.0 seconds.
    show(0);
    for (int i = 1; i < count; ++i) {
        co_await engine::WaitForSeconds(0.5);
        show(static_cast<std::size_t>(i));
    }
}

void ScoreScreen::OnContinueButtonPressed() {
    if (auto* driver = GameManager::Instance()) driver->StartNextRound();
}

bool ScoreScreen::Invoke(std::string_view operation) {
    if (operation == "OnContinueButtonPressed") OnContinueButtonPressed();
    else return false;
    return true;
}

}  // namespace letters
