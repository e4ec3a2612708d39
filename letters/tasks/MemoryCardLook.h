#pragma once
// The face of a memory card as its animations turn it: the clips call ShowFace and ShowBack
// half-way through a turn (hiding or showing the card's back over its picture) and Lock when
// the card is matched, so it can no longer be pressed.

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <string_view>

namespace letters {

class MemoryCardLook : public engine::Component {
public:
    engine::Ref<engine::GameObject> back;  // the card's back, over its picture
    engine::Ref<engine::Button> button;    // the card's button; else the own object's

    bool Invoke(std::string_view operation) override {
        if (operation == "ShowFace" || operation == "ShowBack") {
            if (back) back->SetActive(operation == "ShowBack");
            return true;
        }
        if (operation == "Lock") {
            if (!button) button = GetComponent<engine::Button>();
            if (button) button->interactable = false;
            return true;
        }
        return false;
    }
};

}  // namespace letters
