#pragma once
// The remove button of the player groups. It shares its place with the newsletter button: while
// it shows, the newsletter button hides, and hiding it offers the newsletter button again.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/newsletter/EmailInputPopupButton.h"

namespace parents {

class GroupDeleteButton : public engine::Component {
public:
    engine::Ref<services::EmailInputPopupButton> _emailInputPopupButton;

    void Awake() override { Deactivate(); }
    void Activate();
    void Deactivate();
};

}  // namespace parents
