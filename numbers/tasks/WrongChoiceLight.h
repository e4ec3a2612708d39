#pragma once
// The small animated marker over a wrong choice of a number task. The task shows it at the
// wrong button (ShowAt) and blocks its own input; the end of the marker's animation calls
// AnimationEnd, which hands control back to the task it belongs to (by `task`: the count and
// balloon tasks get their taps back, the calculation task releases its tiles) and hides the
// marker.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string_view>

namespace numbers {

class BalloonTapTask;
class Calculation;
class CountTask;
class NumberloopBaseTask;

class WrongChoiceLight : public engine::Component {
public:
    enum class setTask { compareTask = 1, countTask = 2, balloonTapTask = 3, calculation = 4 };

    // --- Layout configuration: the task the marker belongs to
    engine::Ref<CountTask> count;
    engine::Ref<BalloonTapTask> balloonTap;
    engine::Ref<Calculation> calculation;

    setTask task = setTask::compareTask;

    // Stores the kind and, when given, the task (by its type; a type without a reference here
    // stores nothing).
    void SetTask(int intTask, NumberloopBaseTask* taskObject);
    // Shows the marker at that world position, its animation from the start.
    void ShowAt(engine::Vec2 worldPosition);
    void AnimationEnd();
    // Seconds of the animation the marker is playing (0 without an animator).
    float AnimationLength() const;
    bool Invoke(std::string_view operation) override;
};

}  // namespace numbers
