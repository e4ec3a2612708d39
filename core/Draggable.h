#pragma once
// Makes a picture draggable by touch. The item itself never moves: while dragged, its ghost (the
// image of the object named <item name> + "Ghost") is shown over it and follows the finger, and
// the item's own picture is hidden. On release whatever drop target lies under the finger
// decides whether it takes the item; if nothing does, the ghost glides home in lerpDuration
// seconds and the item's picture shows again. The ghost is no touch target, so the drop
// reaches what lies below it.
//
//   item.Initialize();            // finds and hides the ghost, allows dragging
//   item.AlignGhost(&slot);       // once the item stands at its place (again when it moves)
//   ... begin-drag / drag / end-drag come from the event system ...
//   item.Deactivate(seat);        // a drop target takes the item: it moves under the seat
//
// Derived items override OnBeginDrag and the pointer form of OnEndDrag (null: no event), and
// call GlideStep() from their own Update if they replace it.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace core {

class Draggable : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    // --- Layout configuration
    engine::Ref<engine::Image> image;              // else the image on the item's object
    engine::Ref<engine::AudioSource> audioSource;  // played when a drag begins; else the item's own
    float lerpDuration = 0.5f;                     // seconds of the glide home

    engine::Image* Ghost() const { return ghost_.get(); }
    void SetGhost(engine::Image* ghost) { ghost_ = ghost; }

    void Initialize();
    // The ghost's home becomes the item's current world position; with a rectangle given the
    // ghost also takes its size.
    void AlignGhost(const engine::Transform* parentRectTransform = nullptr);
    // The ghost shows the item's current sprite.
    void SynchronizeImages();
    void DisableDragging() { canBeDragged_ = false; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) final;
    void OnEndDrag(engine::PointerEventData& eventData) final { OnEndDrag(&eventData); }
    // Null when the drag is ended by the item itself (Deactivate(true) during a drag).
    virtual void OnEndDrag(engine::PointerEventData* eventData);
    void StartLerp();

    // Takes the ghost away (sending it home when a drag is running) and, unless only the
    // ghost is meant, hides the item's object.
    void Deactivate(bool onlyDeactivateGhost);
    // Moves the item into a holder: it becomes a child of the holder, at its origin, shown; a
    // drag of it is over.
    void Deactivate(engine::Transform& newParentTransform);

    void Update() override { GlideStep(); }

    bool beingDragged() const { return beingDragged_; }
    bool gliding() const { return move_; }
    bool canBeDragged() const { return canBeDragged_; }
    engine::Vec3 originalPosition() const { return originalPosition_; }

protected:
    // The glide home; does something only while it runs.
    void GlideStep();
    // Ends a drag without sending the ghost home (an item that a drop target holds on to).
    void EndDragInPlace() { beingDragged_ = false; }

private:
    void ParkGhost();

    engine::Ref<engine::Image> ghost_;
    double eventTime_ = 0;
    engine::Vec3 lerpStartPosition_{};
    engine::Vec3 originalPosition_{};
    bool move_ = false;
    bool beingDragged_ = false;
    bool canBeDragged_ = true;
    bool deactivationMove_ = false;
};

}  // namespace core
