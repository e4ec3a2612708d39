#pragma once
// A named set of sprites, looked up by sprite name (the letters' atlas, the task objects' atlas).
// Sprites are never removed, so the pointers it hands out stay valid for the engine's life.

#include "engine/ui/Sprite.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    std::size_t size() const { return sprites_.size(); }
    bool Contains(std::string_view sprite) const { return sprites_.find(sprite) != sprites_.end(); }

    // Adds the sprite; one already of that name is updated in place.
    const Sprite& Add(Sprite sprite);
    // The sprite of that name; logs one line and returns null for a name the atlas lacks.
    const Sprite* GetSprite(std::string_view sprite) const;

private:
    std::string name_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
