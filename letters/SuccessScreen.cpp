/*
 * Runs the end-of-game screen in two stages. Awake finds the views and hides them, Start reads the
 * length of the giraffe's clip, and ChangeActiveState fills the labels and gift pictures before it
 * starts GiveGifts. That routine swaps the trophy for the gift scene and reveals the pictures one
 * by one. openedAt_, taken in Awake, is the zero point of the play time shown.
 */
#include "letters/SuccessScreen.h"

#include "core/AudioManager.h"
#include "core/TobbuTrainHolder.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/SpriteAtlas.h"
#include "letters/GameManager.h"
#include "letters/MoneyHolder.h"

#include <fmt/format.h>

namespace letters {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Cuts fractions off and has no hours: 59.9 s gives "0:59" and 3600 s gives "60:0".
std::string SuccessScreen::FormatPlayTime(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{}:{}", whole / 60, whole % 60);
}

void SuccessScreen::Awake() {
    openedAt_ = engine().time();
    if (!objects) objects = gameObject().child(0);
    if (objects && !trophy) trophy = objects->child(0);
    if (objects && !winScreen) winScreen = objects->child(1);
    Show(objects.get(), false);
    Show(trophy.get(), false);
    Show(winScreen.get(), false);
}

void SuccessScreen::Start() {
    if (tobbuGiraffeAnimator) tobbuGiraffeAnimationLength_ = tobbuGiraffeAnimator->GetClipLength("PresentAnimation");
}

void SuccessScreen::ChangeActiveState(bool activate) {
    Show(objects.get(), activate);
    if (!activate) return;
    auto* driver = GameManager::Instance();
    if (!driver) return;
    if (auto* audio = driver->audioManager()) audio->ChangeBGM("tobbu-pic-end", true);
    // The count of the last price may still run: show the amount it ends at.
    if (moneyLabel) moneyLabel->text = std::to_string(driver->scoreHolder() ? driver->scoreHolder()->TargetMoney() : 0);
    if (timeLabel) timeLabel->text = FormatPlayTime(engine().time() - openedAt_);
    Show(trophy.get(), true);
    Praise(praiseLabel.get(), "SUCCESS_PRAISE", "SuccessPraise");

    std::vector<int> seats;
    if (auto* train = driver->trainHolder()) seats = train->GetGiftNumbers();
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        auto* picture = gifts[i].get();
        if (!picture) continue;
        // Seats and pictures pair up by index. A picture beyond the last seat gets -1, and a type
        // of 0 or below keeps the sprite the picture already has.
        const int type = i < seats.size() ? seats[i] : -1;
        if (type > 0 && driver->giftSpriteAtlas)
            picture->sprite = driver->giftSpriteAtlas->GetSprite(
                quarn::enums::ToString(static_cast<quarn::enums::GiftType>(type)));
        picture->gameObject().SetActive(false);
    }
    StartCoroutine(GiveGifts());
}

engine::Routine SuccessScreen::GiveGifts() {
    co_await engine::WaitForSeconds(7.5);
    Show(trophy.get(), false);
    Show(winScreen.get(), true);
    Praise(giftsPraiseLabel.get(), "SUCCESS_GIFTS", "SuccessGifts");
    // One gift at a time: with six pictures and a 2 s clip the last one appears about 7.5 + 6 * 2
    // = 19.5 s after the start. An unset picture still takes its turn.
    for (const auto& gift : gifts) {
        if (auto* driver = GameManager::Instance()) driver->IgniteFireworks();
        if (tobbuGiraffeAnimator) tobbuGiraffeAnimator->SetTrigger("GivePresentTrigger");
        co_await engine::WaitForSeconds(tobbuGiraffeAnimationLength_);
        if (gift) gift->gameObject().SetActive(true);
    }
}

// Text and voice are independent: a missing label does not stop the clip, and a missing voice or
// driver leaves the text in place.
void SuccessScreen::Praise(engine::Text* label, std::string_view textKey, std::string_view clipName) {
    if (label) label->text = engine().localization().Get(textKey, "Letterloop");
    auto* driver = GameManager::Instance();
    if (!voice || !driver || !driver->audioManager()) return;
    voice->SetClip(driver->audioManager()->GetLanguageDependantAudioClip(std::string(clipName)));
    voice->Play();
}

void SuccessScreen::ReplayButtonBehavior() {
    if (auto* driver = GameManager::Instance()) driver->RestartGame();
}

}  // namespace letters
