#pragma once
// A place for one piece of the arrange and puzzle tasks. It accepts the piece whose value
// equals its own (ordinal, without regard to case): the slot is filled (its empty look hidden,
// its filled picture shown and, in the arrange task, pulsed), the piece is taken away, the
// slot's sound plays and the right-answer action runs. A piece released where open slots
// overlap is one answer: the first of them whose value it has takes it, and only when none
// does the wrong-answer action runs, once; the piece then flies home by itself.
//
//   slot.InitializeSlot("numberpink3", check, wrong, false);          // value by name, atlas picture
//   slot.InitializeSlot(sprite, check, wrong, filled, true);          // pattern: value = sprite name,
//                                                                    // hidden until TurnSlotVisible()
//   slot.InitializeSlot(check, wrong, false);                         // puzzle: the picture it has
//
// Layout configuration: slotImage (else the slot's own image), answerSprite (else the first
// image of its children), audioSource (else its own; its clip, else the sound "snap"),
// answerImageAnimator (with the trigger "PulseTrigger").

#include "core/Enums.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <string>
#include <string_view>

namespace numbers {

class ArrangeObject;

class ArrangeObjectSlot : public engine::Component, public engine::IDropHandler {
public:
    using Action = std::function<void()>;

    // --- Layout configuration
    engine::Ref<engine::Image> slotImage;
    engine::Ref<engine::Image> answerSprite;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Animator> answerImageAnimator;
    quarn::enums::NumberloopTaskType ParentTaskType = quarn::enums::NumberloopTaskType::None;

    bool CorrectValueSet() const { return correctValueSet_; }
    const std::string& value() const { return value_; }
    const engine::AudioClip* shapeAudioClip() const { return shapeAudioClip_; }

    void InitializeSlot(std::string_view slotValue, Action correctAnswerMethod, Action wrongAnswerMethod,
                        bool initializeAsCompleted);
    void InitializeSlot(const engine::Sprite* sprite, Action correctAnswerMethod, Action wrongAnswerMethod,
                        bool initializeAsCompleted, bool getAudioClip);
    void InitializeSlot(Action correctAnswerMethod, Action wrongAnswerMethod, bool initializeAsCompleted);

    // Reveals the slot: a filled one shows its picture and names its shape, an empty one its
    // empty look.
    void TurnSlotVisible();

    void OnDrop(engine::PointerEventData& eventData) override;
    // The drop handed over by another slot it overlaps: true when this slot took the piece.
    bool OnOverlapDrop(engine::PointerEventData& eventData);

    void Awake() override { TakeMissingReferences(); }
    // A player without a clip snaps with the sound effect "snap".
    void Start() override;

private:
    void TakeMissingReferences();
    void Setup(Action correctAnswerMethod, Action wrongAnswerMethod, bool initializeAsCompleted);
    // Fills the slot with the piece when the values match.
    bool TryTake(engine::GameObject& dragged);
    void ShowEmptyLook(bool shown);
    void ShowAnswer(bool shown);

    std::string value_;
    bool correctValueSet_ = false;
    Action correctAnswerMethod_;
    Action wrongAnswerMethod_;
    const engine::AudioClip* shapeAudioClip_ = nullptr;
};

}  // namespace numbers
