#include "content/Layout.h"

namespace content {

engine::GameObject& Place(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                          engine::Vec2 size) {
    auto& object = engine.CreateObject(std::move(name), &parent);
    object.transform().localPosition = {position.x, position.y, 0};
    object.transform().size = size;
    return object;
}

}  // namespace content
