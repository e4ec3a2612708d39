#pragma once
// A balloon of the pairs task: a Draggable that bobs 50 canvas units up and down while it
// waits, shows "bubblepink" + its number, and can be locked in a drop place. Its hidden ghost
// follows it as it bobs, so a drag starts where the balloon is; a locked balloon's ghost stays
// in its place until the place lets it go (Lock again: it flies home). Its first child is the
// pop effect.

#include "core/Draggable.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace numbers {

class PairsTask;

class NumberBalloonDrag : public core::Draggable {
public:
    static constexpr float kBobHeight = 50;

    // --- Layout configuration
    engine::Ref<PairsTask> task;

    float upperPos = 0;
    float lowerPos = 0;
    engine::Vec3 originalPosition{};  // its place in its container
    float t = 0;
    bool goingUp = false;
    bool isLocked = false;
    int value = 0;
    float speed = 0;

    // Toggles the lock; unlocking sends the ghost home.
    void Lock();
    void SetNumber(int number);
    int GetValue() const { return value; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData* eventData) override;
    using core::Draggable::OnEndDrag;

    void Start() override;
    void Update() override;
};

}  // namespace numbers
