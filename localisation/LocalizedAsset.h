#pragma once
// Swaps a picture for the current language's version when the object is created, looked up by
// the name of the sprite it shows. The target is an image (the one on the component's own
// object when unset); any other kind of component is logged and left alone. A language
// switched later changes only pictures created after the switch.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace localisation {

class LocalizedAsset : public engine::Component {
public:
    engine::Ref<engine::Component> localizeTarget;

    void LocalizeAsset();
    static void LocalizeAsset(engine::Component* target);

    void Awake() override { LocalizeAsset(); }
};

}  // namespace localisation
