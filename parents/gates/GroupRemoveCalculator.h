#pragma once
// The gate in front of removing the selected player group: a right answer removes it.

#include "core/GameData.h"
#include "engine/scene/Ref.h"
#include "parents/groups/GDD.h"
#include "ui/gate/CalculatorGate.h"

namespace parents {

class GroupRemoveCalculator : public ui::CalculatorGate {
public:
    engine::Ref<GDD> _groupDropdown;

    void Awake() override {
        ui::CalculatorGate::Awake();
        core::GameData::SetIsPopup(true);
    }

protected:
    void OnCorrectAnswer() override {
        if (_groupDropdown) _groupDropdown->RemoveGroup();
    }
};

}  // namespace parents
