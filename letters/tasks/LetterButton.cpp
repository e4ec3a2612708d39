/*
 * Shows a letter as a bubble that speaks when tapped and bursts when it is the right answer. Two
 * sounds are kept apart: the letter's voice in letterSound_, and the clip of the audio source,
 * which is played with the burst. A right tap settles the task at once, but the caller's listener
 * waits for ExplosionAnimationEvent.
 */
#include "letters/tasks/LetterButton.h"

#include "core/BaseTask.h"
#include "core/Draggable.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

void LetterButton::TakeMissingReferences() {
    if (!button) button = GetComponent<engine::Button>();
    if (!image) image = GetComponent<engine::Image>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void LetterButton::Awake() { TakeMissingReferences(); }

void LetterButton::Start() {
    // The burst sound is only a fallback. The flag matters when a letter has no voice: the
    // source's clip is then null, and without the flag this sound would take its place.
    if (audioSource && !audioSource->clip() && !speaksItsLetter_) audioSource->SetClip(assets::Sfx("bubbleexplode"));
}

void LetterButton::InitializeButton(std::string_view letterToAssign) {
    TakeMissingReferences();
    Letter = Converters::LetterToFilename(letterToAssign);
    if (image) image->sprite = assets::LetterSprite(assets::LetterSpriteName(Letter));
    letterSound_ = assets::Voice(assets::LetterClipName(Letter, assets::PhonicMode()));
}

void LetterButton::InitializeButtonWithCharacter(std::string_view character) {
    InitializeButton(character);
    speaksItsLetter_ = true;
    // From here on the source's own clip is the letter's voice, so PlayExplosionAnimation would
    // play that and not the burst sound.
    if (audioSource) audioSource->SetClip(letterSound_);
}

void LetterButton::AssignOnClickListener(std::function<void()> onClickListener, bool isCorrectAnswer,
                                         bool removeListenersFirst) {
    TakeMissingReferences();
    if (!button) return;
    if (removeListenersFirst) button->onClick.RemoveAllListeners();
    if (isCorrectAnswer) {
        // The task knows its answer now, though it hears of it when the burst ends.
        button->onClick.AddListener(
            [this] {
                if (auto* task = gameObject().GetComponentInParent<core::BaseTask>()) task->RightAnswerChosen();
            },
            this);
        button->onClick.AddListener([this] { PlayExplosionAnimation(); }, this);
        // Stored, not added to the click, and it replaces any action stored earlier, whatever
        // removeListenersFirst says.
        correctAnswerMethod_ = std::move(onClickListener);
    } else {
        button->onClick.AddListener(std::move(onClickListener), this);
    }
    // Both kinds of answer speak the letter, after the listeners added above.
    button->onClick.AddListener([this] { PlayAudio(); }, this);
}

void LetterButton::PlayAudio() {
    // The voice is passed as an argument, so the source's clip stays set for the burst.
    if (audioSource && letterSound_) audioSource->PlayOneShot(letterSound_);
}

void LetterButton::PlayExplosionAnimation() {
    if (audioSource) audioSource->Play();
    if (animator) animator->SetTrigger("DestroyButton");
}

void LetterButton::SetCorrectAnswerMethod(std::function<void()> correctAnswerMethod) {
    correctAnswerMethod_ = std::move(correctAnswerMethod);
}

void LetterButton::ExplosionAnimationEvent() {
    if (correctAnswerMethod_) correctAnswerMethod_();
}

void LetterButton::AlignDragGhost() {
    if (auto* draggable = GetComponent<core::Draggable>()) {
        // The ghost takes over the current picture before it is aligned; a button without a
        // Draggable is left alone.
        draggable->SynchronizeImages();
        draggable->AlignGhost();
    }
}

std::span<const engine::ClipEventHandler> LetterButton::ClipEvents() const {
    static constexpr engine::ClipEventHandler events[] = {
        {"ExplosionAnimationEvent", engine::RunMethod<&LetterButton::ExplosionAnimationEvent>},
    };
    return events;
}

}  // namespace letters
