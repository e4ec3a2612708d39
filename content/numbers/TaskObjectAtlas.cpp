/*
 * Gathers lists of sprite names while static objects are being initialised and turns them into one
 * atlas later, when an engine is there. Constructing a TaskObjectSprites only appends a group to
 * the shared list; RegisterTaskObjectAtlas then walks that list. A group added after that call is
 * missing from the atlas until the function is called again.
 */
#include "content/numbers/TaskObjectAtlas.h"

namespace content {
namespace {

struct SpriteGroup {
    std::vector<std::string> names;
    engine::Vec2 naturalSize;
    engine::Resources::Caption caption;
};

// Function-local so registrations from other files' static initialisers find it constructed.
std::vector<SpriteGroup>& Groups() {
    static std::vector<SpriteGroup> groups;
    return groups;
}

std::vector<std::string> Digits() {
    std::vector<std::string> names;
    for (int digit = 0; digit <= 9; ++digit) names.push_back("numberpink" + std::to_string(digit));
    return names;
}

// "numberpink" has ten letters, so the caption of "numberpink7" is "7".
const TaskObjectSprites digits(Digits(), {220, 220}, [](const std::string& name) { return name.substr(10); });
const TaskObjectSprites signs({"plus", "minus", "equals"}, {160, 160}, [](const std::string& name) {
    return std::string(name == "plus" ? "+" : name == "minus" ? "-" : "=");
});
const TaskObjectSprites shapes({"square", "triangle", "pentagon", "circle", "star"}, {200, 200});

}  // namespace

TaskObjectSprites::TaskObjectSprites(std::vector<std::string> names, engine::Vec2 naturalSize,
                                     engine::Resources::Caption caption) {
    Groups().push_back({std::move(names), naturalSize, std::move(caption)});
}

const engine::SpriteAtlas& RegisterTaskObjectAtlas(engine::Engine& engine) {
    const engine::SpriteAtlas* atlas = nullptr;
    // Groups differ in size and caption, so each needs its own call. They share one atlas name,
    // which extends the same atlas, so the last pointer serves for the whole list.
    for (const auto& group : Groups())
        atlas = &engine.resources().RegisterAtlas(kTaskObjectAtlas, group.names, group.naturalSize, group.caption);
    if (!atlas) atlas = &engine.resources().RegisterAtlas(kTaskObjectAtlas, {}, {200, 200});
    return *atlas;
}

}  // namespace content
