#pragma once
// The newsletter button of the launcher screen. It shows only while no subscription is recorded
// ("NewsletterSubscription" is 0); it shares its place with the player groups' remove button.

#include "engine/scene/Component.h"

#include <string_view>

namespace services {

class EmailInputPopupButton : public engine::Component {
public:
    void Awake() override;
    void Activate();
    void Deactivate();
};

}  // namespace services
