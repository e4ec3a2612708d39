#pragma once
// The face of a memory card as its animations turn it: the clips call ShowFace and ShowBack
// half-way through a turn (hiding or showing the card's back over its picture) and Lock when
// the card is matched, so it can no longer be pressed.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <span>

namespace letters {

class MemoryCardLook : public engine::Component {
public:
    engine::Ref<engine::GameObject> back;  // the card's back, over its picture
    engine::Ref<engine::Button> button;    // the card's button; else the own object's

    void ShowFace() {
        if (back) back->SetActive(false);
    }
    void ShowBack() {
        if (back) back->SetActive(true);
    }
    void Lock() {
        if (!button) button = GetComponent<engine::Button>();
        if (button) button->interactable = false;
    }

    std::span<const engine::ClipEventHandler> ClipEvents() const override {
        static constexpr engine::ClipEventHandler events[] = {
            {"ShowFace", engine::RunMethod<&MemoryCardLook::ShowFace>},
            {"ShowBack", engine::RunMethod<&MemoryCardLook::ShowBack>},
            {"Lock", engine::RunMethod<&MemoryCardLook::Lock>},
        };
        return events;
    }
};

}  // namespace letters
