#pragma once
// A tappable word picture. A click speaks the word (unless it already plays), then runs the
// task's listener; as the right answer the picture turns ("RotateTrigger") and the end of the
// turn (RotateAnimationEvent) runs the task's stored action.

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

class ImageButton : public engine::Component {
public:
    // --- Layout configuration (taken from the own object when unset)
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::AudioSource> audioSource;

    engine::Button* Button() const { return button.get(); }
    const std::string& identity() const { return identity_; }

    // Picture named by the identity in upper case, voice clip named by it in lower case.
    void InitializeButton(std::string_view identity);
    void AssignOnClickListener(std::function<void()> onClickListener, bool removeListenersFirst);
    void PlayAudio();
    void PlayRotateAnimation();
    void SetCorrectAnswerMethod(std::function<void()> action);
    void RotateAnimationEvent();

    std::span<const engine::ClipEventHandler> ClipEvents() const override;

private:
    void TakeMissingReferences();

    std::function<void()> correctAnswerMethod_;
    std::string identity_;
};

}  // namespace letters
