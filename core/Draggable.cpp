/*
 * Moves a ghost picture in place of the dragged item and brings it home again. A drag passes
 * through two states: beingDragged_ from the accepted begin to the release, then move_ while
 * GlideStep, called each frame, carries the ghost back. Initialize has to find the ghost before a
 * drag can begin, and AlignGhost has to record the home position that drags start from and glides
 * return to.
 */
#include "core/Draggable.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace core {
namespace {

void Show(engine::Image* image, bool shown) {
    if (image) image->SetEnabled(shown);
}

}  // namespace

void Draggable::Initialize() {
    canBeDragged_ = true;
    move_ = false;
    if (!ghost_) {
        // The ghost usually sits elsewhere in the same tree (over everything), and may be hidden.
        const auto ghostName = gameObject().name() + "Ghost";
        // Climbs to the topmost parent so that a ghost of this tree wins over one of the same name
        // elsewhere; the engine-wide search is only the fallback.
        auto* root = &gameObject();
        while (root->parent()) root = root->parent();
        auto* ghostObject = root->FindDeep(ghostName);
        if (!ghostObject) ghostObject = engine().Find(ghostName);
        if (ghostObject) ghost_ = ghostObject->GetComponent<engine::Image>();
    }
    if (!image) image = GetComponent<engine::Image>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!ghost_) {
        engine::LogError("ERROR: Ghost not found for Draggable {}", gameObject().name());
        return;
    }
    ghost_->raycastTarget = false;
    ghost_->gameObject().SetActive(false);
    SynchronizeImages();
}

void Draggable::AlignGhost(const engine::Transform* parentRectTransform) {
    // Recorded before the ghost is tested, so originalPosition() is right even for an item without
    // one.
    originalPosition_ = transform().position();
    if (!ghost_) return;
    ghost_->transform().SetPosition(originalPosition_);
    if (parentRectTransform) ghost_->transform().size = parentRectTransform->size;
}

void Draggable::SynchronizeImages() {
    if (ghost_ && image) ghost_->sprite = image->sprite;
}

void Draggable::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    // A new drag waits until the glide is over, since both write the ghost's position.
    if (move_ || !canBeDragged_ || !ghost_) return;
    beingDragged_ = true;
    ghost_->transform().SetPosition(originalPosition_);
    ghost_->gameObject().SetActive(true);
    Show(image.get(), false);
    if (audioSource && audioSource->clip()) audioSource->Play();
}

void Draggable::OnDrag(engine::PointerEventData& eventData) {
    // Only a drag that began moves the ghost: a touch that arrived while gliding stays inert.
    if (move_ || !canBeDragged_ || !beingDragged_ || !ghost_) return;
    auto& ghostTransform = ghost_->transform();
    const auto position = ghostTransform.position();
    // Adding the finger's movement, not taking its position, keeps the ghost from jumping to
    // centre itself under the finger.
    ghostTransform.SetPosition({position.x + eventData.delta.x, position.y + eventData.delta.y, position.z});
}

void Draggable::OnEndDrag(engine::PointerEventData* eventData) {
    // Read and cleared first, so that no early return below leaves a drag marked as running.
    const bool dragged = beingDragged_;
    beingDragged_ = false;
    if (move_ || !dragged) return;
    if (eventData && !canBeDragged_) return;
    StartLerp();
}

void Draggable::StartLerp() {
    if (!ghost_) return;
    eventTime_ = engine().time();
    lerpStartPosition_ = ghost_->transform().position();
    move_ = true;
}

void Draggable::GlideStep() {
    if (!move_) return;
    if (image && image->enabled()) Show(image.get(), false);
    const double elapsed = engine().time() - eventTime_;
    // With a duration of 0.5, 0.2 seconds give s = 0.4. A duration of 0 gives 1 without dividing,
    // so the glide ends in its first step.
    const float s = lerpDuration > 0 ? static_cast<float>(elapsed / lerpDuration) : 1.0f;
    if (ghost_) {
        auto& ghostTransform = ghost_->transform();
        // A late frame at 0.6 of 0.5 seconds gives s = 1.2; t stops at 1, so the ghost does not
        // overshoot its home.
        const float t = std::clamp(s, 0.0f, 1.0f);
        const auto at = engine::Lerp(lerpStartPosition_.xy(), originalPosition_.xy(), t);
        ghostTransform.SetPosition({at.x, at.y, ghostTransform.position().z});
    }
    if (s >= 1) {
        move_ = false;
        deactivationMove_ = false;
        ParkGhost();
        Show(image.get(), true);
    }
}

void Draggable::ParkGhost() {
    if (!ghost_) return;
    ghost_->gameObject().SetActive(false);
    ghost_->transform().SetPosition(originalPosition_);
}

void Draggable::Deactivate(bool onlyDeactivateGhost) {
    if (onlyDeactivateGhost && beingDragged_) {
        // Set before the glide starts, so that the ParkGhost test below does not cut it short;
        // GlideStep clears it on arrival.
        deactivationMove_ = true;
        OnEndDrag(nullptr);
    }
    if (!deactivationMove_) ParkGhost();
    if (!onlyDeactivateGhost) gameObject().SetActive(false);
}

void Draggable::Deactivate(engine::Transform& newParentTransform) {
    // The holder has the item: its drag is over, even before the end of the drag is heard (a
    // drop reaches the holder first, and the holder may close the game's round at once).
    move_ = false;
    // With this cleared, an end-drag event that still follows returns early and starts no glide.
    beingDragged_ = false;
    ParkGhost();
    gameObject().SetParent(&newParentTransform.gameObject(), true);
    transform().localPosition = {0, 0, 0};
    gameObject().SetActive(true);
}

}  // namespace core
