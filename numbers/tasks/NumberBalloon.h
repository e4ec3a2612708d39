#pragma once
// One balloon of the balloon tap task: it bobs 50 canvas units up and down at a speed of its
// own and shows "bubblepink" + its number. A tap (while taps are on) tells the task whether it
// was the right balloon; the balloon then ignores taps until the task turns them on again.
// Its first child is the pop effect (BalloonExplosion).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace numbers {

class NumberBalloon : public engine::Component {
public:
    static constexpr float kBobHeight = 50;

    // --- Layout configuration
    engine::Ref<engine::Image> image;    // else the image on its object
    engine::Ref<engine::Button> button;  // else the button on its object

    float upperPos = 0;
    float lowerPos = 0;
    float t = 0;
    bool goingUp = false;
    bool correctChoice = false;
    int value = 0;
    bool clicked = true;
    float speed = 0;

    void SetNumber(int number);
    void SetCorrectChoice() { correctChoice = true; }
    void SetWrongChoice() { correctChoice = false; }
    // Adds the tap handler and takes taps again.
    void SetClick();
    void RemoveClick();
    // The balloon's picture goes for good (the end of the task).
    void ClearPicture();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TakeMissingReferences();
    void OnTap();
};

}  // namespace numbers
