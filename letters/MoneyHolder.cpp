/*
 * Counts the money text from the shown amount to a new one: a change stores the start, the end and
 * the time, and each Update interpolates between them until the duration has passed.
 */
#include "letters/MoneyHolder.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace letters {

void MoneyHolder::Awake() {
    if (!moneyLabel) moneyLabel = gameObject().GetComponentInChildren<engine::Text>(true);
    Show();
}

void MoneyHolder::ChangeMoneyAmount(int amountToChange) {
    // Taken before lerpScore_ is set, since TargetMoney() reads it: with 3 shown on the way to 5,
    // a change of +5 counts from 3 to 10.
    const int target = TargetMoney() + amountToChange;
    eventTime_ = engine().time();
    lerpScore_ = true;
    moneyBeforeLerp_ = money_;
    moneyAfterLerp_ = target;
}

void MoneyHolder::ResetMoney() {
    lerpScore_ = false;
    money_ = moneyBeforeLerp_ = moneyAfterLerp_ = 0;
    Show();
}

void MoneyHolder::Update() {
    if (!lerpScore_) return;
    const double s = lerpDuration > 0 ? (engine().time() - eventTime_) / lerpDuration : 1.0;
    const double t = std::clamp(s, 0.0, 1.0);
    money_ = static_cast<int>(moneyBeforeLerp_ + (moneyAfterLerp_ - moneyBeforeLerp_) * t);  // toward zero
    Show();
    if (s >= 1) {
        lerpScore_ = false;
        moneyBeforeLerp_ = moneyAfterLerp_ = 0;
    }
}

void MoneyHolder::Show() {
    if (moneyLabel) moneyLabel->text = std::to_string(money_);
}

}  // namespace letters
