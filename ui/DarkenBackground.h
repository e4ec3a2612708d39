#pragma once
// Shows a darkening overlay while its own object is active, and hides it again with it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace ui {

class DarkenBackground : public engine::Component {
public:
    engine::Ref<engine::GameObject> _bgDarkener;

    void OnEnable() override {
        if (_bgDarkener) _bgDarkener->SetActive(true);
    }
    void OnDisable() override {
        if (_bgDarkener) _bgDarkener->SetActive(false);
    }
};

}  // namespace ui
