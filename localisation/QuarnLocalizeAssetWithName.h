#pragma once
// Swaps the picture of a screen object's image for the current language's sprite of a key set
// in the layout (_graphicName, or _graphicNameIfNull when that is empty) when the component is
// created. A new key (ChangeLocalizationTargetName) shows only at the next localisation.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace localisation {

class QuarnLocalizeAssetWithName : public engine::Component {
public:
    engine::Ref<engine::GameObject> localizeTarget;
    std::string _graphicName;
    std::string _graphicNameIfNull;

    void ChangeLocalizationTargetName(std::string name) { _graphicName = std::move(name); }
    static void LocalizeAsset(engine::GameObject* target, std::string_view graphicToGet);

    void Awake() override;
};

}  // namespace localisation
