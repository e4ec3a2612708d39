#pragma once
// The game screen's pause menu. It does not stop the game: its backdrop only keeps touches
// from reaching the task underneath.
//
//   pause button -> MakePauseMenuAppear: backdrop and "paused" picture shown, bool "Appear" on
//   continue     -> MakePauseMenuDisappear: "Appear" off; the disappear clip's end event calls
//                   DisappearAnimationEvent, which hides backdrop and picture
//   home         -> the round driver's RestartGame (back to the menu screen)
//   music        -> flips the driver's music mute; the button shows the state it has now

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <string_view>

namespace engine {
struct Sprite;
}

namespace core {

class PauseMenu : public engine::Component {
public:
    engine::Ref<engine::Animator> pauseMenuAnimator;   // else the one on the menu's object
    engine::Ref<engine::GameObject> background;        // else the child "BG"
    engine::Ref<engine::GameObject> pauseImage;        // else the child "PauseImage"
    engine::Ref<engine::Image> musicButtonGraphic;     // else the picture of the child "MusicButton"
    const engine::Sprite* musicButtonOnSprite = nullptr;
    const engine::Sprite* musicButtonOffSprite = nullptr;

    void MakePauseMenuAppear();
    void MakePauseMenuDisappear();
    void DisappearAnimationEvent();
    void ContinueButtonBehavior();
    void HomeButtonBehavior();
    void MusicButtonBehavior();

    void Awake() override;
    void Start() override;
    std::span<const engine::ClipEventHandler> ClipEvents() const override;
};

}  // namespace core
