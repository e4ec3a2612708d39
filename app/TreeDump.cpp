/*
 * Turns live scene objects into JSON that keeps its keys in the order they are added. DumpTree
 * picks the starting objects, either the roots or the matches of a path, and DumpObject recurses
 * from each through its children.
 */
#include "app/TreeDump.h"

#include "app/ObjectQuery.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace app {

nlohmann::ordered_json DumpObject(const engine::GameObject& object) {
    nlohmann::ordered_json node{{"name", object.name()}, {"shown", IsShown(object)}};
    if (auto* text = object.GetComponent<engine::Text>()) node["text"] = text->text;
    // An image without a sprite gets no "sprite" key, just as an object without a label gets no
    // "text".
    if (auto* image = object.GetComponent<engine::Image>(); image && image->sprite) node["sprite"] = image->sprite->name;
    auto children = nlohmann::ordered_json::array();
    for (const auto& child : object.children())
        if (!child->destroyed()) children.push_back(DumpObject(*child));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

nlohmann::ordered_json DumpTree(const engine::Engine& engine, std::string_view path) {
    nlohmann::ordered_json tree{{"screen", engine.currentScreen()}};
    auto objects = nlohmann::ordered_json::array();
    if (path.empty()) {
        for (const auto& root : engine.roots())
            if (!root->destroyed()) objects.push_back(DumpObject(*root));
    } else {
        tree["match"] = path;
        for (const auto* object : FindByPath(engine, path)) {
            nlohmann::ordered_json node{{"path", object->Path()}};
            // Merged into a node that already holds "path", so the path stays the first key.
            node.update(DumpObject(*object));
            objects.push_back(std::move(node));
        }
    }
    tree["objects"] = std::move(objects);
    return tree;
}

}  // namespace app
