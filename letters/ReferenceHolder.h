#pragma once
// The letters game screen's hand-over to its round driver. When created it fills the references
// that the layout left unset by looking them up in the screen by type, in this order: background
// mover, train holder, money holder, score screen, success screen, repeat button (the canvas,
// task holder, wrong-answer image and track holder must be configured). At start it hands itself
// to GameManager::Instance()->GatherReferences.

#include "core/gamescreen/GameScreenReferences.h"
#include "engine/scene/Ref.h"

namespace letters {

class MoneyHolder;
class ScoreScreen;
class SuccessScreen;

class ReferenceHolder : public core::GameScreenReferences {
public:
    engine::Ref<MoneyHolder> moneyHolder;
    engine::Ref<ScoreScreen> scoreScreen;
    engine::Ref<SuccessScreen> successScreen;

    void Awake() override;
    void Start() override;
};

}  // namespace letters
