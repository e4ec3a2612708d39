#pragma once
// A number tile of the calculation task: a Draggable whose picture is "numberpink" + its
// number and whose own player says the number when a drag begins. After a wrong drop the tile's
// ghost waits over the slot (waitingEffects) until the task releases it, then glides home.

#include "core/Draggable.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace numbers {

class Calculation;

class VariableDrag : public core::Draggable {
public:
    // --- Layout configuration
    engine::Ref<Calculation> task;

    int value = 0;
    const engine::AudioClip* audio = nullptr;  // the voice clip of its number
    bool waitingEffects = false;
    engine::Vec2 waitLocation{};

    void SetValue(int number);
    int GetValue() const { return value; }
    // A wrong drop at that world position: the ghost waits there while the marker plays.
    void WrongAnswer(engine::Vec2 wrongLocation);
    // The wait is over: the ghost glides home.
    void WaitOver();

    void Update() override;
};

}  // namespace numbers
