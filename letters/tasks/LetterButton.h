#pragma once
// A bubble that shows one letter as a picture and speaks it. As the right answer it bursts
// first: a click plays the burst sound and the "DestroyButton" animation, then speaks the
// letter; the task hears of the answer only when the burst animation calls
// ExplosionAnimationEvent, but takes no other answer from the click on. As a wrong answer the task's listener runs, then the letter is spoken.
//
//   bubble.InitializeButton("B");                                  // sprite "B", clip "B" or "ph_B"
//   bubble.AssignOnClickListener([this] { Solved(); }, true, true);  // right answer
//
// The character form (InitializeButtonWithCharacter) also makes the letter the bubble's own
// clip, which the drag-and-drop base plays when a drag begins; without the letter's voice clip
// the bubble then stays silent instead of taking the burst sound.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>
#include <string_view>

namespace letters {

class LetterButton : public engine::Component {
public:
    // --- Layout configuration (taken from the bubble's own object when unset)
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;

    // The letter in file-name form.
    std::string Letter;

    engine::Button* Button() const { return button.get(); }
    const engine::AudioClip* letterSound() const { return letterSound_; }

    void InitializeButton(std::string_view letterToAssign);
    // The one-character form: as above, and the letter becomes the sound player's clip.
    void InitializeButtonWithCharacter(std::string_view character);
    void AssignOnClickListener(std::function<void()> onClickListener, bool isCorrectAnswer, bool removeListenersFirst);
    void PlayAudio();
    void PlayExplosionAnimation();
    void SetCorrectAnswerMethod(std::function<void()> correctAnswerMethod);
    void ExplosionAnimationEvent();
    // The bubble's drag component (when it has one) takes the picture and the place where the
    // bubble stands now as its ghost's: the task holder moves the bubbles after their set-up.
    void AlignDragGhost();

    void Awake() override;
    void Start() override;
    std::span<const engine::ClipEventHandler> ClipEvents() const override;

private:
    void TakeMissingReferences();

    const engine::AudioClip* letterSound_ = nullptr;
    std::function<void()> correctAnswerMethod_;
    bool speaksItsLetter_ = false;  // the character form ran: the own clip is the letter's voice
};

}  // namespace letters
