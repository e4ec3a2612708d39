/*
 * Stores sprites by name in a map whose nodes stay put, so replacing one changes what earlier
 * pointers show.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/io/Log.h"

namespace engine {

const Sprite& SpriteAtlas::Add(Sprite sprite) {
    sprite.atlas = name_;
    // A copy, because sprite itself is moved in the same call.
    auto key = sprite.name;
    return sprites_.insert_or_assign(std::move(key), std::move(sprite)).first->second;
}

const Sprite* SpriteAtlas::GetSprite(std::string_view sprite) const {
    const auto it = sprites_.find(sprite);
    if (it != sprites_.end()) return &it->second;
    LogError("Sprite atlas {} has no sprite {}", name_, sprite);
    return nullptr;
}

}  // namespace engine
