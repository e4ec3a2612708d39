#pragma once
// The small animated marker over a wrong choice of a number task (a card, a button, a tile, a
// balloon). Its task hides it at set-up and shows it over the wrong choice (ShowAt) with its own
// input held back; the end of its animation calls AnimationEnd(), which hands control back to
// the task of its kind (the compare, count and balloon tasks get their taps back, the
// calculation task releases its tiles) and hides the marker. The reference to its task is set
// in the task's template (or given to SetTask).

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace numbers {

class BalloonTapTask;
class Calculation;
class CompareTask;
class CountTask;
class NumberloopBaseTask;

class WrongChoiceLight : public engine::Component {
public:
    enum class setTask { compareTask = 1, countTask = 2, balloonTapTask = 3, calculation = 4 };

    // --- Layout configuration: the task it belongs to
    engine::Ref<CountTask> count;
    engine::Ref<CompareTask> compare;
    engine::Ref<BalloonTapTask> balloonTap;
    engine::Ref<Calculation> calculation;
    setTask task = setTask::compareTask;

    // Stores the kind and, when one is given, the task (judged by its class).
    void SetTask(int intTask, NumberloopBaseTask* taskObject);
    // Shows the marker at that world position, its animation from the start.
    void ShowAt(engine::Vec2 worldPosition);
    void AnimationEnd();
    // Seconds of the animation the marker is playing (0 without an animator).
    float AnimationLength() const;

    std::span<const engine::ClipEventHandler> ClipEvents() const override;
};

}  // namespace numbers
