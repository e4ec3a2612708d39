#pragma once
// An animated ring of the progress tracker. SetValue(percent) fills the ring from empty toward
// the percentage in _lerpDuration seconds on the move easing (cubic, then sine), while its label
// counts along ("75%"). A new value while the ring still moves starts it again toward the new
// value, so the ring always ends on the last value it was given.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace letters {

class RadialProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> _barImage;    // unset: the ring's own picture
    engine::Ref<engine::Text> _percentLabel; // unset: the first label on or below the ring
    float _lerpDuration = 1;

    void SetValue(float fillPercent);

    bool moving() const { return _move; }
    // The fill it is heading for, 0..1.
    float target() const { return static_cast<float>(targetPercent_ / 100); }

    void Awake() override;
    void Update() override;

private:
    void Show(double fill, double percent);

    double _eventTime = 0;
    bool _move = false;
    float _lerpToValue = 0;
    double targetPercent_ = 0;  // the exact percentage, so 29 shows as 29% and not 28%
};

}  // namespace letters
