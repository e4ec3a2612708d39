#pragma once
// The numbers game screen's hand-over to its round driver. When created it fills the references
// that the layout left unset by looking them up in the screen by type, in this order: background
// mover, train holder, score screen, repeat button (the canvas, task holder, wrong-answer image
// and track holder must be configured). At start it hands itself to
// NumberloopGameManager::Instance()->GatherReferences.

#include "core/gamescreen/GameScreenReferences.h"
#include "engine/scene/Ref.h"

namespace numbers {

class NumberloopScoreScreen;

class ReferenceHolder : public core::GameScreenReferences {
public:
    engine::Ref<NumberloopScoreScreen> numberloopScoreScreen;

    void Awake() override;
    void Start() override;
};

}  // namespace numbers
