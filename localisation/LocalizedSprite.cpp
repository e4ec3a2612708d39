#include "localisation/LocalizedSprite.h"

#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"

namespace localisation {

const engine::Sprite* FindLocalizedSprite(engine::Engine& engine, std::string_view key) {
    const auto path = engine.localization().GetSpriteKey(key);
    if (key.empty() || path == key) return nullptr;  // the language has no picture for the key
    return engine.resources().LoadSprite(path);
}

}  // namespace localisation
