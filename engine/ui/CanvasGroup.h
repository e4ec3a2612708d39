#pragma once
// Settings for a whole subtree of a canvas: alpha multiplies the alpha of every graphic below,
// interactable false makes every control below non-interactable, blocksRaycasts false lets
// the pointer through every graphic below. Groups nest: alphas multiply, and any group that
// turns a setting off turns it off for its subtree.

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether the groups enclosing the object (itself included) allow interaction.
    static bool AllowsInteraction(const GameObject& object);
    // The product of the enabled groups' alphas on the object and above it (1 for none); only an
    // object's first group counts.
    static float AlphaAt(const GameObject* object);
};

}  // namespace engine
