#pragma once
// One of the pairs task's two drop places. A balloon dropped here is locked in the place, its
// ghost pulled to the place's middle at 150 units a second, and the task checks the pair. A
// balloon dropped on a taken place sends the one there home. A drag that starts on the place
// picks up the balloon in it (its own picture is hidden while it sits here); taking a balloon
// out of the place empties the place.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

#include <string_view>

namespace numbers {

class NumberBalloonDrag;
class PairsTask;

class BalloonDrop : public engine::Component,
                    public engine::IDropHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr float kPullSpeed = 150;  // canvas units per second

    // --- Layout configuration
    engine::Ref<PairsTask> task;

    int insertedValue = 0;
    engine::Ref<NumberBalloonDrag> insertedObject;
    engine::Ref<engine::Image> image;

    int GetValue() const { return insertedValue; }
    void StopPull();
    // A right pair: the balloon is back home at once with its new number, the place empty.
    void Teleport();
    // A wrong pair: the balloon flies home, the place empty.
    void Release();
    // The balloon in the place was dragged out of it: the place is empty.
    void Empty();

    void OnDrop(engine::PointerEventData& eventData) override;
    // Hands the drag to the balloon in the place, which follows the finger from here.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(engine::PointerEventData& /*eventData*/) override {}
    void Start() override;

private:
    engine::Routine PullBalloon(engine::Ref<engine::Image> ghost);

    engine::RoutineId pull_{};
};

}  // namespace numbers
