#pragma once
// Layouts registered by resource path ("Tasks/WhichLetterTask", "GameManager") and a build's
// numbered screens. Layouts are builder functions: they create objects, add components and set
// the components' configuration fields.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// Builds a template's root object under the parent (null: a root of the screen).
using TemplateBuilder = std::function<GameObject&(Engine&, GameObject* parent)>;
// Builds a screen's root objects.
using ScreenBuilder = std::function<void(Engine&)>;

class Templates {
public:
    void Register(std::string path, TemplateBuilder builder);
    const TemplateBuilder* Find(std::string_view path) const;
    bool Contains(std::string_view path) const { return Find(path) != nullptr; }

private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

struct Build {
    std::string name;
    std::vector<ScreenBuilder> screens;
};

}  // namespace engine
