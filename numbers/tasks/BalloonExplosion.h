#pragma once
// The pop effect a balloon of the balloon tap task carries as its first child: shown, it plays
// its animation, whose end calls AnimationEnd: the task's balloons take taps again and the
// effect hides.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace numbers {

class BalloonTapTask;

class BalloonExplosion : public engine::Component {
public:
    // --- Layout configuration
    engine::Ref<BalloonTapTask> task;

    void AnimationEnd();
    std::span<const engine::ClipEventHandler> ClipEvents() const override;
};

}  // namespace numbers
