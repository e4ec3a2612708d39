/*
 * Collects an animal's animators, pictures and drag base and gives it its standing look.
 */
#include "numbers/StationAnimal.h"

#include "engine/scene/GameObject.h"

namespace numbers {

void StationAnimal::Awake() {
    AnimalAnimator = GetComponent<engine::Animator>();
    const auto animators = gameObject().GetComponentsInChildren<engine::Animator>(true);
    // Counts on the object's own animator coming first in the list.
    if (animators.size() > 1) SittingEmoteAnimator = animators[1];
    Image = GetComponent<engine::Image>();
    if (auto* first = gameObject().child(0)) SitPose = first->GetComponent<engine::Image>();
    draggable_ = GetComponent<core::Draggable>();
}

void StationAnimal::OnEnable() {
    // Later enables leave the look alone, so a seated animal stays seated.
    if (shownOnce_) return;
    shownOnce_ = true;
    if (Image) Image->SetEnabled(true);
    if (SitPose) SitPose->SetEnabled(false);
}

}  // namespace numbers
