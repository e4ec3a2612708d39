#pragma once
// A number slot of the calculation task's equation. The empty slot (SetDrop) takes dropped
// tiles: the right number fills it with a small bounce, any other leaves the tile waiting over
// it with the wrong-choice marker. A slot that is not the empty one, or is filled, ignores drops.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace numbers {

class Calculation;

class VariableDrop : public engine::Component, public engine::IDropHandler {
public:
    static constexpr float kBounceGrowth = 1.1f;
    static constexpr float kBounceSpeed = 0.5f * 3;  // progress per second: 2/3 s up, 2/3 s down

    // --- Layout configuration
    engine::Ref<Calculation> task;
    engine::Ref<engine::Image> image;  // else the image on its object

    bool drop = false;
    int value = 0;
    bool bouncing = false;
    bool goingUp = true;
    float min = 0;
    float max = 0;
    float t = 0;

    void SetDrop() { drop = true; }
    // Stores the number; a slot that is not the empty one also shows it.
    void SetValue(int number);
    int GetValue() const { return value; }
    bool filled() const { return filled_; }

    void OnDrop(engine::PointerEventData& eventData) override;
    void Update() override;

private:
    void ShowValue();

    bool filled_ = false;
};

}  // namespace numbers
