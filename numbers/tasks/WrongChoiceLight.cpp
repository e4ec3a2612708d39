#include "numbers/tasks/WrongChoiceLight.h"

#include "engine/GameObject.h"
#include "numbers/tasks/CompareTask.h"

namespace numbers {

void WrongChoiceLight::SetTask(int intTask, NumberloopBaseTask* taskObject) {
    task = static_cast<setTask>(intTask);
    if (auto* compareTask = dynamic_cast<CompareTask*>(taskObject)) compare = compareTask;
}

void WrongChoiceLight::AnimationEnd() {
    switch (task) {
        case setTask::compareTask:
            if (compare) compare->EnableClicks();
            break;
        case setTask::countTask:
        case setTask::balloonTapTask:
        case setTask::calculation:
            break;
    }
    gameObject().SetActive(false);
}

bool WrongChoiceLight::Invoke(std::string_view operation) {
    if (operation != "AnimationEnd") return false;
    AnimationEnd();
    return true;
}

}  // namespace numbers
