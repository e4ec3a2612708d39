#pragma once
// The task-object atlas of the numbers game ("NumberloopTaskObjects"): every picture a number
// task shows, looked up by sprite name through NumberloopGameManager::taskObjectAtlas. The
// driver's template registers it with every name that a TaskObjectSprites registration lists,
// so a task's layout file adds its own pictures beside its template:
//
//   const content::TaskObjectSprites cards({"box_square_1", "box_square_2"}, {260, 260},
//                                          [](const std::string& name) { return name.substr(11) + " squares"; });
//
// Without a file content/pictures/NumberloopTaskObjects/<sprite>.png a sprite is drawn as its
// placeholder, which reads the caption (else the name). The digits "numberpink0" to
// "numberpink9", "plus", "minus" and the shapes "square", "triangle", "pentagon", "circle",
// "star" are registered here.

#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"
#include "engine/ui/SpriteAtlas.h"

#include <string>
#include <vector>

namespace content {

inline constexpr const char* kTaskObjectAtlas = "NumberloopTaskObjects";

struct TaskObjectSprites {
    TaskObjectSprites(std::vector<std::string> names, engine::Vec2 naturalSize,
                      engine::Resources::Caption caption = {});
};

// Registers the atlas with every listed sprite (again: the same atlas, extended).
const engine::SpriteAtlas& RegisterTaskObjectAtlas(engine::Engine& engine);

}  // namespace content
