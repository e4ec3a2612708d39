#pragma once
// A loading spinner: turns its object about its own depth axis at SpinSpeed degrees per second
// (negative values turn it clockwise).

#include "engine/scene/Component.h"

namespace ui {

class LoadingIndicator : public engine::Component {
public:
    int SpinSpeed = 0;

    void Update() override;
};

}  // namespace ui
