/*
 * Holds one expected value and decides whether a released piece fits it. The three InitializeSlot
 * forms differ in where value and picture come from, and all go through Setup, which stores the
 * callbacks and shows the empty or the filled look. A drop goes from OnDrop to TryTake and, on a
 * mismatch, to the other open slots at the release point through OnOverlapDrop. Once
 * correctValueSet_ is true the slot takes nothing more until it is initialised again.
 */
#include "numbers/tasks/ArrangeObjectSlot.h"

#include "core/Draggable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/TaskAssets.h"

#include <algorithm>
#include <vector>

namespace numbers {

void ArrangeObjectSlot::TakeMissingReferences() {
    if (!slotImage) slotImage = GetComponent<engine::Image>();
    // The first child with an image in its subtree wins, so child order matters when answerSprite
    // is not configured.
    if (!answerSprite)
        for (const auto& child : gameObject().children())
            if (auto* image = child->GetComponentInChildren<engine::Image>(true)) {
                answerSprite = image;
                break;
            }
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void ArrangeObjectSlot::Start() {
    if (audioSource && !audioSource->clip()) audioSource->SetClip(assets::Sfx("snap"));
}

// The empty look is the slot's own image: hidden, it is neither drawn nor hit.
void ArrangeObjectSlot::ShowEmptyLook(bool shown) {
    if (!slotImage) return;
    // Switching off the slot's own object would take the answer picture below it and the drop
    // handling with it, so there only the image is disabled.
    if (&slotImage->gameObject() == &gameObject()) slotImage->SetEnabled(shown);
    else slotImage->gameObject().SetActive(shown);
}

void ArrangeObjectSlot::ShowAnswer(bool shown) {
    if (answerSprite) answerSprite->gameObject().SetActive(shown);
}

void ArrangeObjectSlot::Setup(Action correctAnswerMethod, Action wrongAnswerMethod, bool initializeAsCompleted) {
    correctAnswerMethod_ = std::move(correctAnswerMethod);
    wrongAnswerMethod_ = std::move(wrongAnswerMethod);
    // Set before the callback runs, because the task's check counts the slots whose flag is true
    // and has to include this one.
    correctValueSet_ = initializeAsCompleted;
    ShowEmptyLook(!initializeAsCompleted);
    ShowAnswer(initializeAsCompleted);
    if (initializeAsCompleted && correctAnswerMethod_) correctAnswerMethod_();
}

void ArrangeObjectSlot::InitializeSlot(std::string_view slotValue, Action correctAnswerMethod,
                                       Action wrongAnswerMethod, bool initializeAsCompleted) {
    TakeMissingReferences();
    value_ = slotValue;
    if (answerSprite) answerSprite->sprite = assets::TaskSprite(slotValue);
    Setup(std::move(correctAnswerMethod), std::move(wrongAnswerMethod), initializeAsCompleted);
}

void ArrangeObjectSlot::InitializeSlot(const engine::Sprite* sprite, Action correctAnswerMethod,
                                       Action wrongAnswerMethod, bool initializeAsCompleted, bool getAudioClip) {
    TakeMissingReferences();
    value_ = sprite ? sprite->name : std::string();
    if (answerSprite) answerSprite->sprite = sprite;
    Setup(std::move(correctAnswerMethod), std::move(wrongAnswerMethod), initializeAsCompleted);
    if (!getAudioClip) return;
    // The voice name is the value up to the first bracket: "star(2)" asks for "star", and a name
    // without a bracket is used whole.
    shapeAudioClip_ = assets::Voice(value_.substr(0, value_.find('(')));
    // Setup has just shown one of the two looks, so both are hidden again. The filled flag stays
    // as it was and tells TurnSlotVisible which look to bring back.
    ShowEmptyLook(false);
    ShowAnswer(false);
}

void ArrangeObjectSlot::InitializeSlot(Action correctAnswerMethod, Action wrongAnswerMethod,
                                       bool initializeAsCompleted) {
    TakeMissingReferences();
    value_ = answerSprite && answerSprite->sprite ? answerSprite->sprite->name : std::string();
    Setup(std::move(correctAnswerMethod), std::move(wrongAnswerMethod), initializeAsCompleted);
}

void ArrangeObjectSlot::TurnSlotVisible() {
    if (correctValueSet_) {
        ShowAnswer(true);
        if (audioSource && shapeAudioClip_) audioSource->PlayOneShot(shapeAudioClip_);
    } else {
        ShowEmptyLook(true);
    }
}

bool ArrangeObjectSlot::TryTake(engine::GameObject& dragged) {
    auto* piece = dragged.GetComponent<ArrangeObject>();
    // A refusal changes nothing and runs no callback, so OnDrop can offer the same piece to the
    // next slot.
    if (correctValueSet_ || !piece || !engine::utf8::EqualsIgnoreCase(piece->Value, value_)) return false;
    correctValueSet_ = true;
    ShowEmptyLook(false);
    ShowAnswer(true);
    if (ParentTaskType == quarn::enums::NumberloopTaskType::ArrangeTask && answerImageAnimator)
        answerImageAnimator->SetTrigger("PulseTrigger");
    if (auto* draggable = dragged.GetComponent<core::Draggable>()) draggable->Deactivate(false);
    if (audioSource && audioSource->clip()) audioSource->Play();
    if (correctAnswerMethod_) correctAnswerMethod_();
    return true;
}

void ArrangeObjectSlot::OnDrop(engine::PointerEventData& eventData) {
    auto* dragged = eventData.pointerDrag.get();
    // A drop on a filled slot, or of something that is not a piece, is no answer at all: neither
    // callback runs.
    if (!dragged || correctValueSet_ || !dragged->GetComponent<ArrangeObject>()) return;
    if (TryTake(*dragged)) return;
    std::vector<ArrangeObjectSlot*> overlapped;
    // One slot can be hit through several of its images, so each is listed once. Example:
    // "object3" released where slots "object2" and "object3" overlap is refused by the first and
    // taken by the second, with no wrong answer.
    for (auto* hit : engine().events().RaycastAll(eventData.screenPosition))
        if (auto* slot = hit->GetComponentInParent<ArrangeObjectSlot>();
            slot && slot != this && !slot->correctValueSet_ &&
            std::find(overlapped.begin(), overlapped.end(), slot) == overlapped.end())
            overlapped.push_back(slot);
    for (auto* slot : overlapped)
        if (slot->OnOverlapDrop(eventData)) return;
    if (wrongAnswerMethod_) wrongAnswerMethod_();
}

bool ArrangeObjectSlot::OnOverlapDrop(engine::PointerEventData& eventData) {
    auto* dragged = eventData.pointerDrag.get();
    return dragged && TryTake(*dragged);
}

}  // namespace numbers
