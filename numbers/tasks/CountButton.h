#pragma once
// One number button of the count task: it shows "numberpink" + its number, and a tap tells its
// task whether it holds the right amount. Its first child is the success effect that shows
// when the button bursts.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace numbers {

class CountTask;

class CountButton : public engine::Component {
public:
    // --- Layout configuration
    engine::Ref<CountTask> task;
    engine::Ref<engine::Image> image;    // else the image on its object
    engine::Ref<engine::Button> button;  // else the button on its object

    bool correctChoice = false;
    int assignedNumber = 0;

    void SetNumber(int number);
    void SetCorrectChoice() { correctChoice = true; }
    // Adds the button's tap handler (one per call).
    void SetOnClick();
    void RemoveClicks();
    // The right button bursts: its picture goes, its success effect shows.
    void Explode();

    void Awake() override;

private:
    void TakeMissingReferences();
    void OnClick();
};

}  // namespace numbers
