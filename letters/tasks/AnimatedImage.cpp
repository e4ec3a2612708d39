/*
 * Shows a word picture, fires its animation triggers and passes the clip's event on to one stored
 * action.
 */
#include "letters/tasks/AnimatedImage.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Utf8Text.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

// The identity is kept as given and only the lookup uses upper case: "cat" shows the picture
// "CAT", while identity() returns "cat".
void AnimatedImage::InitializeImage(std::string_view identity) {
    identity_ = identity;
    if (!image) image = GetComponent<engine::Image>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (image) image->sprite = assets::WordPicture(engine::utf8::ToUpper(identity));
}

void AnimatedImage::PlayPulseAnimation() {
    if (animator) animator->SetTrigger("PulseTrigger");
}

void AnimatedImage::PlayRotateAnimation() {
    if (animator) animator->SetTrigger("RotateTrigger");
}

// Replaces the earlier action; an empty function makes the event do nothing.
void AnimatedImage::SetPulseAnimationEvent(std::function<void()> action) { animationEvent_ = std::move(action); }

void AnimatedImage::PulseAnimationEvent() {
    if (animationEvent_) animationEvent_();
}

std::span<const engine::ClipEventHandler> AnimatedImage::ClipEvents() const {
    static constexpr engine::ClipEventHandler events[] = {
        {"PulseAnimationEvent", engine::RunMethod<&AnimatedImage::PulseAnimationEvent>},
    };
    return events;
}

}  // namespace letters
