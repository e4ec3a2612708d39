#pragma once
// The small animated marker over a wrongly tapped card or balloon. Its task hides it at set-up
// and shows it over the wrong choice with the task's clicks removed; the end of its animation
// calls AnimationEnd(), which hands control back to the task of its kind and hides the marker.
// The reference to its task is set in the task's template (or given to SetTask).

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string_view>

namespace numbers {

class CompareTask;
class NumberloopBaseTask;

class WrongChoiceLight : public engine::Component {
public:
    enum class setTask { compareTask = 1, countTask = 2, balloonTapTask = 3, calculation = 4 };

    // --- Layout configuration: the task it belongs to
    engine::Ref<CompareTask> compare;
    setTask task = setTask::compareTask;

    // Stores the kind and, when one is given, the task (judged by its class).
    void SetTask(int intTask, NumberloopBaseTask* taskObject);
    void AnimationEnd();

    bool Invoke(std::string_view operation) override;
};

}  // namespace numbers
