#pragma once
// The gate of the lock screen: a right answer unlocks the parents' area. A darkening layer
// covers the screen while the gate is open.

#include "core/GameData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/gate/CalculatorGate.h"

#include <string_view>

namespace parents {

class CalculatorPopUp : public ui::CalculatorGate {
public:
    engine::Ref<engine::GameObject> BgDarkener;

    void createQuestion() { CreateQuestion(); }

    void Awake() override {
        ui::CalculatorGate::Awake();
        core::GameData::SetIsPopup(true);
    }

protected:
    void OnCorrectAnswer() override { core::GameData::SetIsParentUnlocked(true); }
    void OnShown() override {
        if (BgDarkener) BgDarkener->SetActive(true);
    }
    void OnHidden() override {
        if (BgDarkener) BgDarkener->SetActive(false);
    }
};

}  // namespace parents
