#pragma once
// Keeps the parents' screen's menu button near the left edge on very wide screens: from an
// aspect ratio of 2.15 the object "MenuButton" moves to x = x("Canvas") - width / 2 + width / 30
// (screen pixels, whole divisions); narrower screens leave it where the layout put it.

#include "engine/scene/Component.h"

namespace parents {

class ParentsSceneScaler : public engine::Component {
public:
    static constexpr double kWideAspect = 2.15;

    void Start() override;
};

}  // namespace parents
