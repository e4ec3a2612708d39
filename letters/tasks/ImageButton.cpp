/*
 * Shows a word as a picture that can be tapped, spoken and turned. InitializeButton loads picture
 * and voice for an identity, and AssignOnClickListener then wires the tap. The closing action is
 * stored apart from the tap listeners and runs only when RotateAnimationEvent is called.
 */
#include "letters/tasks/ImageButton.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Utf8Text.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

void ImageButton::TakeMissingReferences() {
    if (!image) image = GetComponent<engine::Image>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!button) button = GetComponent<engine::Button>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void ImageButton::InitializeButton(std::string_view identity) {
    identity_ = identity;
    TakeMissingReferences();
    if (image) image->sprite = assets::WordPicture(engine::utf8::ToUpper(identity));
    if (audioSource) audioSource->SetClip(assets::Voice(engine::utf8::ToLower(identity)));
    // Undoes what AnswerChoice::KeepOnlyRight does to a button, locking or hiding it, so the same
    // button can serve again.
    if (button) button->interactable = true;
    gameObject().SetActive(true);
}

void ImageButton::AssignOnClickListener(std::function<void()> onClickListener, bool removeListenersFirst) {
    TakeMissingReferences();
    if (!button) return;
    if (removeListenersFirst) button->onClick.RemoveAllListeners();
    // Added before the task's listener, so that the word is started first. Without prior removal,
    // earlier listeners stay and run as well.
    button->onClick.AddListener([this] { PlayAudio(); }, this);
    button->onClick.AddListener(std::move(onClickListener), this);
}

void ImageButton::PlayAudio() {
    if (audioSource && audioSource->clip() && !audioSource->isPlaying()) audioSource->Play();
}

void ImageButton::PlayRotateAnimation() {
    if (animator) animator->SetTrigger("RotateTrigger");
}

void ImageButton::SetCorrectAnswerMethod(std::function<void()> action) { correctAnswerMethod_ = std::move(action); }

void ImageButton::RotateAnimationEvent() {
    // The action stays stored, so each further event runs it again.
    if (correctAnswerMethod_) correctAnswerMethod_();
}

std::span<const engine::ClipEventHandler> ImageButton::ClipEvents() const {
    // Static, because the returned span only views the array and must outlive the call.
    static constexpr engine::ClipEventHandler events[] = {
        {"RotateAnimationEvent", engine::RunMethod<&ImageButton::RotateAnimationEvent>},
    };
    return events;
}

}  // namespace letters
