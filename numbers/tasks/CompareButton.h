#pragma once
// One card of the compare task. When it first becomes active it finds the CompareTask above it
// and adds its click handler; a tap on the answer card empties its picture, shows its first
// child (the success effect) and tells the task, a tap on any other card tells the task where
// the card stands (its anchored position, for the wrong-choice marker).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace numbers {

class CompareTask;

class CompareButton : public engine::Component {
public:
    bool correctChoice = false;

    void SetOnClick();
    void SetCorrectChoice() { correctChoice = true; }

    void Awake() override;

private:
    void Clicked();

    engine::Ref<CompareTask> parentTask_;
};

}  // namespace numbers
