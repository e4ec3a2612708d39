#pragma once
// The settings applied once at launch, by a component on the first screen: the screen stays
// awake for 60 s without input, the launch is counted ("openTimes", logged as it was before),
// and the app runs at 30 frames per second. Its lines:
//   quarn    A  W  A  K  E (   )    InitializeSettings
//   quarn    A  W  A  K  E (   )    timeout<before>
//   quarn    A  W  A  K  E (   )    timeout60
//   openTimes is <before>
// The back key never leaves the app here (the engine's back key is only an input event), so
// there is nothing to switch off for it.

#include "engine/Component.h"

namespace parents {

class InitializeSettings : public engine::Component {
public:
    static constexpr int kSleepTimeout = 60;
    static constexpr int kFrameRate = 30;

    void Awake() override;
};

}  // namespace parents
