#pragma once
// The game screen's hand-over to the round driver. When created it fills the references that
// the layout left unset by looking them up in the screen by type, in this order: background
// mover, train holder, money holder, letters score screen, success screen, repeat button (the
// canvas, task holder, wrong-answer image and track holder must be configured). At start it
// hands itself over: to handOver when the layout sets one (the numbers game's driver), else to
// GameManager::Instance()->GatherReferences.

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <functional>

namespace core {
class BackgroundMover;
class TobbuTrainHolder;
}  // namespace core

namespace letters {

class MoneyHolder;
class RepeatButtonBehavior;
class ScoreScreen;
class SuccessScreen;

class ReferenceHolder : public engine::Component {
public:
    engine::Ref<engine::Canvas> gameCanvas;
    engine::Ref<engine::GameObject> taskHolder;
    engine::Ref<engine::GameObject> wrongAnswerImage;
    engine::Ref<core::BackgroundMover> backgroundMover;
    engine::Ref<core::TobbuTrainHolder> tobbuTrainHolder;
    engine::Ref<MoneyHolder> moneyHolder;
    engine::Ref<ScoreScreen> scoreScreen;
    engine::Ref<engine::Component> numberloopScoreScreen;  // configured by the numbers game's screen
    engine::Ref<SuccessScreen> successScreen;
    engine::Ref<RepeatButtonBehavior> repeatButton;
    engine::Ref<engine::GameObject> trackHolder;

    // The driver that takes the screen's objects; empty: the letters driver.
    std::function<void(ReferenceHolder&)> handOver;

    void Awake() override;
    void Start() override;
};

}  // namespace letters
