#pragma once
// The money display of the game screen: counts visibly from the amount shown to the new one
// over lerpDuration seconds. Money starts at 0 with every game screen and is not saved.
//
//   GameManager::ChangeMoneyAmount(+5 / -price) -> MoneyHolder::ChangeMoneyAmount -> Update counts
//
// A change that arrives while a count runs counts on from the amount shown to the sum of both
// changes, so no money is lost between two quick changes.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace letters {

class MoneyHolder : public engine::Component {
public:
    engine::Ref<engine::Text> moneyLabel;  // else the first text on or below the holder's object
    float lerpDuration = 1;

    int Money() const { return money_; }
    // The amount the running count ends at (the shown amount when none runs).
    int TargetMoney() const { return lerpScore_ ? moneyAfterLerp_ : money_; }
    void ChangeMoneyAmount(int amountToChange);
    // Money 0, shown at once.
    void ResetMoney();

    void Awake() override;
    void Update() override;

private:
    void Show();

    int money_ = 0;
    int moneyBeforeLerp_ = 0;
    int moneyAfterLerp_ = 0;
    bool lerpScore_ = false;
    double eventTime_ = 0;
};

}  // namespace letters
