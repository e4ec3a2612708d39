#pragma once
// Keeps its object (a root object) through every later change of screen, from its first start.

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace ui {

class DontDestroy : public engine::Component {
public:
    void Start() override { engine().DontDestroyOnLoad(&gameObject()); }
};

}  // namespace ui
