/*
 * Turns a round's points and mistakes into a percentage, a praise text and a number of awards, and
 * shows them. ChangeActiveState switches the content and then runs Show or Hide; Show starts the
 * coroutine that brings in the awards, and Hide stops it. The driver is asked for through the
 * style at each use, and without one the steps that need it are skipped.
 */
#include "core/RoundScoreScreen.h"

#include "core/AudioManager.h"
#include "core/RoundDriver.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <string>

namespace core {

RoundScoreScreen::Rating RoundScoreScreen::Rate(const ScoreScreenStyle& style, int roundScore, int mistakeCount) {
    // The test for zero keeps the division defined, and the clamp turns more mistakes than points
    // into 0. With 29 points and 3 mistakes, 2600 / 29 truncates to 89, so the round gets two
    // awards, not three.
    const long long percent =
        roundScore == 0 ? 0 : std::clamp((static_cast<long long>(roundScore) - mistakeCount) * 100 / roundScore, 0LL, 100LL);
    const int awards = percent >= 90 ? 3 : percent >= 76 ? 2 : percent >= 51 ? 1 : 0;
    return {static_cast<int>(percent), style.praiseKeys[static_cast<std::size_t>(awards)], awards};
}

void RoundScoreScreen::Awake() {
    if (!objects) objects = gameObject().child(0);
    if (objects) objects->SetActive(false);
}

void RoundScoreScreen::ChangeActiveState(bool activate) {
    if (objects) objects->SetActive(activate);
    if (activate) Show();
    else Hide();
}

void RoundScoreScreen::Show() {
    auto* driver = style_.driver();
    if (!driver) return;
    if (auto* audio = driver->audioManager()) audio->ChangeBGM("scoreBgMusic", true);
    const auto rating = Rate(style_, driver->RoundScore, driver->MistakeCount);
    if (scorePercent) scorePercent->text = std::to_string(rating.percent) + "%";
    if (awardLabel) awardLabel->text = engine().localization().Get(rating.praiseKey, style_.textSection);
    // ShowAwards shows the first award without looking at count, so it must not be started for a
    // rating of none.
    if (rating.awards > 0) awardRoutine_ = StartCoroutine(ShowAwards(rating.awards));
    if (tobbuAnimator) tobbuAnimator->SetTrigger("ThumbsUpTrigger");
    // Comes last because Rate needs both counters before they go back to 0.
    if (style_.perRound) driver->ResetRoundScore();
}

void RoundScoreScreen::Hide() {
    // A continue pressed while the awards still come in must not let one appear afterwards.
    StopCoroutine(awardRoutine_);
    if (auto* driver = style_.driver(); driver && driver->audioManager())
        driver->audioManager()->ChangeBGM(style_.gameMusic, true);
    for (const auto& award : awards)
        if (award) award->SetActive(false);
}

engine::Routine RoundScoreScreen::ShowAwards(int count) {
    auto show = [this](std::size_t i) {
        // A layout with fewer awards than the rating, or with an empty slot, just shows fewer.
        if (i < awards.size() && awards[i]) awards[i]->SetActive(true);
    };
    // The first award needs no wait; with a count of 3 the others follow after about 0.5 and 1
    // second.
    show(0);
    for (int i = 1; i < count; ++i) {
        co_await engine::WaitForSeconds(0.5);
        show(static_cast<std::size_t>(i));
    }
}

void RoundScoreScreen::OnContinueButtonPressed() {
    if (auto* driver = style_.driver()) driver->StartNextRound();
}

}  // namespace core
