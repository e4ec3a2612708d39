#pragma once
// One animal waiting at a station ("Animal1".."Animal4" there, each with its ghost
// "Animal<k>Ghost"), and later seated on the train. Its template gives its type, its standing
// picture (the image on its own object) and its seated picture (the image of its first child),
// its own animator (trigger "Emote" while it waits) and a second one below it for the seated
// pose (bool "Emote" after the sixth animal), and its drag base.

#include "core/Draggable.h"
#include "core/Enums.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace numbers {

class StationAnimal : public engine::Component {
public:
    using AnimalType = quarn::enums::AnimalType;

    // --- Layout configuration
    AnimalType animalType = AnimalType::None;

    // --- Found on creation (properties with storage)
    engine::Ref<engine::Animator> AnimalAnimator;
    engine::Ref<engine::Animator> SittingEmoteAnimator;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Image> SitPose;

    AnimalType GetAnimalType() const { return animalType; }
    core::Draggable* Draggable() const { return draggable_.get(); }

    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<core::Draggable> draggable_;
    bool shownOnce_ = false;
};

}  // namespace numbers
