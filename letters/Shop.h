#pragma once
// The shop, last task of every letters round. The round driver calls it like any task:
//   InitializeTask  stocks: every item gets a gift type drawn from 1..18 (never None), none
//                   twice in one shop and none already on the train; reads the clip lengths
//   StartTask       touch blocker shown, the question "WhatWantBuy" spoken, the window slides
//                   off ("WindowSlideOffTrigger"); after the slide the first hint plays
//                   ("ShowExampleTrigger" on "ExampleGift"), then the blocker goes
//   Update          hint countdown: the hint replays every tutorialRepeatCooldown seconds
//   StopTutorial    a gift seat took a gift: no more hints
// The gifts can be dragged only once the first hint has played. The repeat button speaks the
// general "TaskDescription_Shop", not the question (LetterloopBaseTask).
//
// When every gift type is already on the train or offered, the remaining items are left empty
// and hidden (one log line) rather than drawn for ever.

#include "core/Enums.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "letters/LetterloopBaseTask.h"

#include <vector>

namespace letters {

class ShopItem;

class Shop : public LetterloopBaseTask {
public:
    // --- Layout configuration
    std::vector<engine::Ref<ShopItem>> shopItems;  // in the layout's order
    engine::Ref<engine::Animator> shopWindowAnimator;
    engine::Ref<engine::GameObject> exampleLine;  // shown while a hint plays
    // The gifts' ghosts. The shop stands behind the train, so when it opens this layer moves
    // just over the train (and goes with the shop): a dragged gift stays in sight on its way.
    engine::Ref<engine::GameObject> ghostLayer;
    float tutorialRepeatCooldown = 5;             // seconds between hints

    void InitializeTask(const OptionList* optionList) override;
    void StartTask() override;
    LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::Shop; }
    void StopTutorial();
    // Every gift stops being draggable: the round is ending.
    void CloseSale();

    // --- State, for the screens and tests
    float shopWindowAnimationLength() const { return shopWindowAnimationLength_; }
    float exampleGiftAnimationLength() const { return exampleGiftAnimationLength_; }
    engine::Animator* exampleGift() const { return exampleGift_.get(); }
    const engine::AudioClip* shopDescriptionAudio() const { return shopDescriptionAudio_; }
    bool tutorialCountdown() const { return tutorialCountdown_; }
    bool showTutorial() const { return showTutorial_; }

    void Update() override;
    void OnDestroy() override;

private:
    void Stock();
    void LiftGhostsOverTrain();
    engine::Routine FirstHint(double delay);
    engine::Routine RepeatHint();
    void StartCountdown();

    float shopWindowAnimationLength_ = 0;
    const engine::AudioClip* shopDescriptionAudio_ = nullptr;
    engine::Ref<engine::Animator> exampleGift_;
    float exampleGiftAnimationLength_ = 0;
    int giftTypeCount_ = 0;
    bool tutorialCountdown_ = false;
    float tutorialRepeatCounter_ = 0;
    bool showTutorial_ = true;
};

}  // namespace letters
