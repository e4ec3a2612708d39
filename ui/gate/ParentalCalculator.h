#pragma once
// The general gate: on a right answer it runs the action its owner stored (the main menu's four
// grown-up buttons, the splash's advertisement). The question, digits, flash, close and back
// key are CalculatorGate's.
//
//   gate.SetSuccessMethod([this](bool) { languageMenu->ChangeActiveState(true); });
//   guarded button -> gate.CreateQuestion()

#include "ui/gate/CalculatorGate.h"

#include <functional>

namespace ui {

class ParentalCalculator : public CalculatorGate {
public:
    using SuccessMethod = std::function<void(bool)>;

    // The guarded action; owners may also set it directly. Unset: a right answer only closes.
    SuccessMethod _methodToCallOnSuccess;

    void SetSuccessMethod(SuccessMethod methodToCall) { _methodToCallOnSuccess = std::move(methodToCall); }

protected:
    void OnCorrectAnswer() override {
        if (_methodToCallOnSuccess) _methodToCallOnSuccess(true);
    }
};

}  // namespace ui
