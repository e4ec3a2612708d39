/*
 * Swaps an image's sprite for the current language's one. LocalizeImageOf does the checks and the
 * swap for a key given by its caller; LocalizeAsset supplies the name of the sprite already shown
 * as that key.
 */
#include "localisation/QuarnLocalizedAsset.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "localisation/LocalizedSprite.h"

namespace localisation {

void LocalizeImageOf(engine::GameObject* target, std::string_view key) {
    if (!target) {
        engine::LogError("LocalizedAsset target is null");
        return;
    }
    auto* image = target->GetComponent<engine::Image>();
    if (!image || !image->sprite) return;
    if (const auto* sprite = FindLocalizedSprite(target->engine(), key)) image->sprite = sprite;
}

void QuarnLocalizedAsset::LocalizeAsset(engine::GameObject* target) {
    const auto* image = target ? target->GetComponent<engine::Image>() : nullptr;
    // A missing target or sprite gives an empty key and is still passed on, so the null target is
    // logged in one place.
    LocalizeImageOf(target, image && image->sprite ? std::string_view(image->sprite->name) : std::string_view());
}

}  // namespace localisation
