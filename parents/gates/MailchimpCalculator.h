#pragma once
// The gate in front of the newsletter sign-up: a right answer opens the sign-up popup.

#include "engine/Ref.h"
#include "parents/CalculatorGate.h"
#include "parents/GameData.h"
#include "services/newsletter/MailchimpSubscriber.h"

namespace parents {

class MailchimpCalculator : public CalculatorGate {
public:
    engine::Ref<services::MailchimpSubscriber> _mailchimpSubscriber;

    void Awake() override {
        CalculatorGate::Awake();
        GameData::SetIsPopup(true);
    }

protected:
    void OnCorrectAnswer() override {
        if (_mailchimpSubscriber) _mailchimpSubscriber->ActivateEmailInputPopup();
    }
};

}  // namespace parents
