#pragma once
// Switches off the platform's back key for the rest of the run: from its creation on, a back
// press no longer leaves the app (EventSystem::backKeyLeavesApp). A screen carries it when its
// build must never end on the back key; only the popups and gates act on the key then.

#include "engine/scene/Component.h"

namespace parents {

class buttonSettings : public engine::Component {
public:
    void Awake() override;
};

}  // namespace parents
