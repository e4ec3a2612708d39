#pragma once
// A medal of the score screen: it sounds when the score screen shows it. The clip is the
// player's own, else the round driver's sound effect "medal".

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace letters {

class Medal : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  // else the player on the medal's object

    void Awake() override;
    void OnEnable() override;
};

}  // namespace letters
