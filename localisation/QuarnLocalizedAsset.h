#pragma once
// Swaps the picture of a screen object's image for the current language's version when the
// component is created, looked up by the name of the sprite it shows.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace localisation {

class QuarnLocalizedAsset : public engine::Component {
public:
    engine::Ref<engine::GameObject> localizeTarget;

    void LocalizeAsset() { LocalizeAsset(localizeTarget.get()); }
    static void LocalizeAsset(engine::GameObject* target);

    void Awake() override { LocalizeAsset(localizeTarget.get()); }
};

// The shared step: the target's image shows the sprite the language has for the key, if any.
void LocalizeImageOf(engine::GameObject* target, std::string_view key);

}  // namespace localisation
