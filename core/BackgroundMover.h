#pragma once
// Scrolls the scenery from task to task: the landscape, the track and the task holder slide left
// by the round driver's task distance in lerpDuration seconds on an eased curve, while the
// train's animations run; the callback runs once when the move ends.
//
// Flat mode moves the mover's own object (the landscape) and puts the track at the same x.
// Layered mode (test3DMovement) moves the three layers of the shown background (its children
// 2, 1, 0 as layers 1, 2, 3) with the layer factors applied to their end positions, and the
// track on its own. The backgrounds are the mover's direct children; one is shown at a time.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace core {

// The move's easing: cubic ease-in to the middle, sine ease-out after it.
float MoveEasing(float s);

class BackgroundMover : public engine::Component {
public:
    // --- Layout configuration
    float lerpDuration = 1;
    engine::Ref<engine::GameObject> trackHolder;
    engine::Ref<engine::GameObject> taskHolder;  // else the object named "TaskHolder"
    float backgroundLayer2MoveSpeedMultiplier = 1.1f;
    float backgroundLayer3MoveSpeedMultiplier = 1.3f;
    bool test3DMovement = false;  // layered mode

    // Starts a move of one task distance (eight toward the success screen); ignored, callback
    // and all, while a move runs.
    void StartMove(std::function<void()> moveDoneMethod, bool movingToSuccessScreen);
    void ResetPositions();
    void CycleBackgrounds();
    engine::GameObject* GetCurrentBackground() const;
    bool moving() const { return move_; }

    void Start() override;
    void Update() override;

private:
    struct Lerp {
        float start = 0;
        float end = 0;
    };
    void TakeLayers(engine::GameObject* background);
    static void SetX(engine::GameObject* object, float x);

    std::vector<engine::Ref<engine::GameObject>> background_;
    int bgCycler_ = 0;
    double eventTime_ = 0;
    bool move_ = false;
    Lerp lerp_, lerp2_, lerp3_, taskLerp_, trackLerp_;
    std::function<void()> moveDoneMethod_;
    engine::Vec3 originalBackgroundPosition_{}, originalTrackPosition_{}, originalTaskPosition_{};
    engine::Vec3 layer1OriginalPosition_{}, layer2OriginalPosition_{}, layer3OriginalPosition_{};
    engine::Ref<engine::GameObject> currentBackgroundLayer1_, currentBackgroundLayer2_, currentBackgroundLayer3_;
};

}  // namespace core
