/*
 * Runs the shop from stocking to the end of its hints. InitializeTask stocks the items and reads
 * the clip lengths that the routines later wait for, so it has to come before StartTask. From
 * there FirstHint starts a countdown, Update runs it down and starts RepeatHint, and RepeatHint
 * starts the next countdown. tutorialCountdown_ and showTutorial_ tie this loop together, and
 * StopTutorial breaks it through both.
 */
#include "letters/Shop.h"

#include "core/AudioManager.h"
#include "core/TobbuTrainHolder.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "letters/GameManager.h"
#include "letters/ShopItem.h"

#include <algorithm>

namespace letters {
namespace {

using quarn::enums::GiftType;

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void Shop::InitializeTask(const OptionList* optionList) {
    LetterloopBaseTask::InitializeTask(optionList);  // the player and the touch blocker
    tutorialCountdown_ = false;
    auto* driver = GameManager::Instance();
    if (driver && driver->audioManager())
        shopDescriptionAudio_ = driver->audioManager()->GetLanguageDependantAudioClip("WhatWantBuy");
    // Stock() reads this count, so it is set first; at 0 no type would count as free and the items
    // would be hidden.
    giftTypeCount_ = quarn::enums::NameCount<GiftType>();
    Stock();

    auto* example = gameObject().FindDeep("ExampleGift");
    if (!example) example = engine().Find("ExampleGift");
    exampleGift_ = example ? example->GetComponent<engine::Animator>() : nullptr;
    if (exampleGift_) exampleGiftAnimationLength_ = exampleGift_->GetClipLength("ShopExampleDragAnimation");
    if (shopWindowAnimator)
        shopWindowAnimationLength_ = shopWindowAnimator->GetClipLength("ShopWindowSlideOffAnimation");
}

// Draws at random and repeats the draw until the type is free, keeping the types handed out so far
// in offered. With types 4 and 7 on the train and 2 already offered, a draw of 2, 4 or 7 is thrown
// away and a 5 is taken.
void Shop::Stock() {
    auto* driver = GameManager::Instance();
    std::vector<int> onTrain{-1};
    if (!testMode && driver && driver->trainHolder()) onTrain = driver->trainHolder()->GetGiftNumbers();
    const bool giftsOnTrain = driver && driver->heldGifts() > 0;

    std::vector<int> offered;
    auto taken = [&](int type) { return Contains(offered, type) || (giftsOnTrain && Contains(onTrain, type)); };
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        auto* item = shopItems[i].get();
        if (!item) continue;
        // The draw below only ends when some type is still free.
        bool anyFree = false;
        for (int type = 1; type < giftTypeCount_ && !anyFree; ++type) anyFree = !taken(type);
        if (!anyFree) {
            engine::LogWarning("Shop: every gift type is on the train or offered; {} of {} shop items left empty",
                               shopItems.size() - i, shopItems.size());
            for (std::size_t rest = i; rest < shopItems.size(); ++rest)
                if (auto* empty = shopItems[rest].get()) empty->gameObject().SetActive(false);
            return;
        }
        int type = 0;
        do type = engine().random().Range(1, giftTypeCount_);
        while (taken(type));
        offered.push_back(type);
        item->Initialize(static_cast<GiftType>(type), this);
    }
}

void Shop::LiftGhostsOverTrain() {
    auto* driver = GameManager::Instance();
    auto* train = driver && driver->trainHolder() ? &driver->trainHolder()->gameObject() : nullptr;
    if (!ghostLayer || !train) return;
    // The parent is set first, because the sibling index counts among the train's siblings: a
    // train at 3 puts the layer at 4.
    ghostLayer->SetParent(train->parent(), true);
    ghostLayer->SetSiblingIndex(train->siblingIndex() + 1);
}

void Shop::OnDestroy() {
    // A lifted layer is no longer below the shop, so it would outlive it.
    if (ghostLayer && ghostLayer->GetComponentInParent<Shop>() != this) engine().Destroy(ghostLayer.get());
}

void Shop::StartTask() {
    LiftGhostsOverTrain();
    for (const auto& item : shopItems)
        if (item && item->Draggable()) item->Draggable()->AlignGhost();
    if (touchBlocker) touchBlocker->SetActive(true);
    if (audioSource) audioSource->PlayOneShot(shopDescriptionAudio_);
    if (shopWindowAnimator) shopWindowAnimator->SetTrigger("WindowSlideOffTrigger");
    StartCoroutine(FirstHint(shopWindowAnimationLength_));
}

// With a slide of 1 s and an example of 2 s the blocker goes after 3 s, and the countdown to the
// next hint starts at the same moment.
engine::Routine Shop::FirstHint(double delay) {
    tutorialCountdown_ = false;
    co_await engine::WaitForSeconds(delay);
    if (exampleLine) exampleLine->SetActive(true);
    if (exampleGift_) exampleGift_->SetTrigger("ShowExampleTrigger");
    co_await engine::WaitForSeconds(exampleGiftAnimationLength_);
    if (exampleLine) exampleLine->SetActive(false);
    StartCountdown();
    if (touchBlocker) touchBlocker->SetActive(false);
}

engine::Routine Shop::RepeatHint() {
    // Ends a countdown that was started after StopTutorial, as FirstHint starts one without asking
    // showTutorial_.
    if (!showTutorial_) co_return;
    if (exampleLine) exampleLine->SetActive(true);
    if (exampleGift_) exampleGift_->SetTrigger("ShowExampleTrigger");
    co_await engine::WaitForSeconds(exampleGiftAnimationLength_);
    if (exampleLine) exampleLine->SetActive(false);
    if (showTutorial_) StartCountdown();  // a gift placed meanwhile ends the hints
}

void Shop::StartCountdown() {
    tutorialCountdown_ = true;
    tutorialRepeatCounter_ = tutorialRepeatCooldown;
}

void Shop::Update() {
    if (!tutorialCountdown_) return;
    if (tutorialRepeatCounter_ >= 0) {
        tutorialRepeatCounter_ -= engine().deltaTime();
        return;
    }
    // Cleared before the routine starts, or each later frame would start another hint. The
    // countdown rests while a hint plays, so a 2 s example and a 5 s cooldown put the hints about
    // 7 s apart.
    tutorialCountdown_ = false;
    StartCoroutine(RepeatHint());
}

// The hints stay off from here on, since no method of the shop sets showTutorial_ again. A repeat
// hint already running still hides exampleLine after its wait.
void Shop::StopTutorial() {
    showTutorial_ = false;
    tutorialCountdown_ = false;
    tutorialRepeatCounter_ = tutorialRepeatCooldown;
    if (exampleGift_) {
        exampleGift_->ResetTrigger("ShowExampleTrigger");
        exampleGift_->SetTrigger("ToDefaultTrigger");
    }
}

void Shop::CloseSale() {
    for (const auto& item : shopItems)
        if (item && item->Draggable()) item->Draggable()->DisableDragging();
}

}  // namespace letters
