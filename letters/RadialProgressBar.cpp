/*
 * Animates one ring from engine time: SetValue stores a target and a start time, and Update
 * computes fill and label afresh from these until the duration is over, so slow frames do not
 * shift the end.
 */
#include "letters/RadialProgressBar.h"

#include "core/BackgroundMover.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace letters {

void RadialProgressBar::Awake() {
    if (!_barImage) _barImage = GetComponent<engine::Image>();
    if (!_percentLabel) _percentLabel = gameObject().GetComponentInChildren<engine::Text>(true);
}

void RadialProgressBar::SetValue(float fillPercent) {
    _move = true;
    targetPercent_ = std::clamp(static_cast<double>(fillPercent), 0.0, 100.0);
    _eventTime = engine().time();
    _lerpToValue = static_cast<float>(targetPercent_ / 100);
    Show(0, 0);
}

void RadialProgressBar::Update() {
    if (!_move) return;
    // A duration of zero or less counts as finished, which avoids the division and jumps to the
    // target.
    const double s = _lerpDuration > 0 ? (engine().time() - _eventTime) / _lerpDuration : 1;
    if (s >= 1) {
        _move = false;
        Show(_lerpToValue, targetPercent_);
        return;
    }
    const double e = std::clamp(static_cast<double>(core::MoveEasing(static_cast<float>(s))), 0.0, 1.0);
    Show(_lerpToValue * e, targetPercent_ * e);
}

void RadialProgressBar::Show(double fill, double percent) {
    if (_barImage) _barImage->SetFillAmount(static_cast<float>(fill));
    // Rounds down: 75 percent at half easing is 37.5, shown as "37%".
    if (_percentLabel) _percentLabel->text = fmt::format("{}%", static_cast<int>(std::floor(percent)));
}

}  // namespace letters
