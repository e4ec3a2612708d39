#pragma once
// A word picture that can pulse ("PulseTrigger") or turn ("RotateTrigger"); the end of either
// animation calls PulseAnimationEvent, which runs the action the task stored.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>
#include <string_view>

namespace letters {

class AnimatedImage : public engine::Component {
public:
    // --- Layout configuration (taken from the own object when unset)
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> animator;

    // Shows the word picture named by the identity in upper case.
    void InitializeImage(std::string_view identity);
    void PlayPulseAnimation();
    void PlayRotateAnimation();
    void SetPulseAnimationEvent(std::function<void()> action);
    void PulseAnimationEvent();

    const std::string& identity() const { return identity_; }
    std::span<const engine::ClipEventHandler> ClipEvents() const override;

private:
    std::function<void()> animationEvent_;
    std::string identity_;
};

}  // namespace letters
