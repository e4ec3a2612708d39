#pragma once
// The game screen's pause button: plays its click ("kaskuus" of the round driver's sound
// service unless the layout gives a clip) and opens the pause menu.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace core {

class PauseMenu;

class PauseButtonBehavior : public engine::Component {
public:
    engine::Ref<PauseMenu> pauseMenu;               // else the menu on the object "PauseScreen"
    engine::Ref<engine::AudioSource> audioSource;   // else the player on the button's object

    void OnButtonPress();

    void Awake() override;
    void Start() override;
};

}  // namespace core
