#pragma once
// The gate in front of the newsletter sign-up: a right answer opens the sign-up popup.

#include "core/GameData.h"
#include "engine/scene/Ref.h"
#include "services/newsletter/MailchimpSubscriber.h"
#include "ui/gate/CalculatorGate.h"

namespace parents {

class MailchimpCalculator : public ui::CalculatorGate {
public:
    engine::Ref<services::MailchimpSubscriber> _mailchimpSubscriber;

    void Awake() override {
        ui::CalculatorGate::Awake();
        core::GameData::SetIsPopup(true);
    }

protected:
    void OnCorrectAnswer() override {
        if (_mailchimpSubscriber) _mailchimpSubscriber->ActivateEmailInputPopup();
    }
};

}  // namespace parents
