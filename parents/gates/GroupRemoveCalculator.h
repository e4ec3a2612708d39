#pragma once
// The gate in front of removing the selected player group: a right answer removes it.

#include "engine/Ref.h"
#include "parents/CalculatorGate.h"
#include "parents/GameData.h"
#include "parents/groups/GDD.h"

namespace parents {

class GroupRemoveCalculator : public CalculatorGate {
public:
    engine::Ref<GDD> _groupDropdown;

    void Awake() override {
        CalculatorGate::Awake();
        GameData::SetIsPopup(true);
    }

protected:
    void OnCorrectAnswer() override {
        if (_groupDropdown) _groupDropdown->RemoveGroup();
    }
};

}  // namespace parents
