/*
 * Localises an image by a key from the layout instead of its sprite's name, leaving lookup and
 * swap to LocalizeImageOf.
 */
#include "localisation/QuarnLocalizeAssetWithName.h"

#include "localisation/QuarnLocalizedAsset.h"

namespace localisation {

void QuarnLocalizeAssetWithName::LocalizeAsset(engine::GameObject* target, std::string_view graphicToGet) {
    LocalizeImageOf(target, graphicToGet);
}

void QuarnLocalizeAssetWithName::Awake() {
    if (_graphicName.empty()) _graphicName = _graphicNameIfNull;
    LocalizeAsset(localizeTarget.get(), _graphicName);
}

}  // namespace localisation
