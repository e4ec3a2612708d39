#pragma once
// The settings applied once at launch, by a component on the first screen: the screen stays
// awake for 60 s without input, the launch is counted ("openTimes", logged as it was before),
// the back key no longer leaves the app (EventSystem::backKeyLeavesApp, for the whole run) and
// the app runs at 30 frames per second. Its lines:
//   quarn    A  W  A  K  E (   )    InitializeSettings
//   quarn    A  W  A  K  E (   )    timeout<before>
//   quarn    A  W  A  K  E (   )    timeout60
//   openTimes is <before>

#include "engine/scene/Component.h"

namespace parents {

class InitializeSettings : public engine::Component {
public:
    static constexpr int kSleepTimeout = 60;
    static constexpr int kFrameRate = 30;

    void Awake() override;
};

}  // namespace parents
