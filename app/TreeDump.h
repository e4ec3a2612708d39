#pragma once
// The object tree as JSON, for the driver's `dump` step and --dump-tree:
//   {"screen": 0, "objects": [{"name": "Canvas", "shown": true, "children": [
//       {"name": "Title", "shown": true, "text": "Hello!"},
//       {"name": "Card", "shown": false, "sprite": "A"}]}]}
// With a path, "objects" holds the subtrees of the objects it matches, each with its "path".
// "shown" is as ObjectQuery.h defines it; "text" is an object's own label, "sprite" its image's.

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

nlohmann::ordered_json DumpObject(const engine::GameObject& object);
nlohmann::ordered_json DumpTree(const engine::Engine& engine, std::string_view path = {});

}  // namespace app
