/*
 * Collects layout builders while static objects are being constructed and later hands them to an
 * engine. The registration structs hold nothing themselves: their constructors write into three
 * shared tables, for templates, screens and screen layers. Installing reads those tables, so a
 * layout has to be registered before then to take part.
 */
#include "content/Registry.h"

#include "engine/io/Log.h"

#include <map>
#include <utility>

namespace content {
namespace {

// Function-local so registrations from other files' static initialisers find them constructed.
std::map<std::string, engine::TemplateBuilder>& TemplateTable() {
    static std::map<std::string, engine::TemplateBuilder> table;
    return table;
}

// The transparent comparison lets Install look a build up by string_view without making a string.
std::map<std::string, std::map<int, engine::ScreenBuilder>, std::less<>>& ScreenTable() {
    static std::map<std::string, std::map<int, engine::ScreenBuilder>, std::less<>> table;
    return table;
}

using Layers = std::map<std::string, engine::ScreenBuilder>;
std::map<std::pair<std::string, int>, Layers, std::less<>>& LayerTable() {
    static std::map<std::pair<std::string, int>, Layers, std::less<>> table;
    return table;
}

}  // namespace

TemplateRegistration::TemplateRegistration(std::string path, engine::TemplateBuilder builder) {
    // A second registration of the same path replaces the first. The order of static
    // initialisation between source files is unspecified, so two files sharing a path would leave
    // the winner to chance; the same goes for screens and layers.
    TemplateTable().insert_or_assign(std::move(path), std::move(builder));
}

ScreenRegistration::ScreenRegistration(std::string build, int index, engine::ScreenBuilder builder) {
    ScreenTable()[std::move(build)].insert_or_assign(index, std::move(builder));
}

ScreenLayerRegistration::ScreenLayerRegistration(std::string build, int index, std::string name,
                                                 engine::ScreenBuilder builder) {
    LayerTable()[{std::move(build), index}].insert_or_assign(std::move(name), std::move(builder));
}

void InstallTemplates(engine::Engine& engine) {
    for (const auto& [path, builder] : TemplateTable()) engine.templates().Register(path, builder);
}

bool Install(engine::Engine& engine, std::string_view build) {
    // Templates go in first, so they stay registered even when the build turns out to be unknown
    // or incomplete.
    InstallTemplates(engine);
    const auto it = ScreenTable().find(build);
    if (it == ScreenTable().end()) {
        engine::LogError("No build named {}", build);
        return false;
    }
    engine::Build screens{std::string(build), {}};
    for (const auto& [index, builder] : it->second) {
        // The map yields indices in ascending order, so they must run 0, 1, 2 without a gap. With
        // screens 0, 1 and 3, index 3 meets a size of 2: screen 2 is logged as absent and the
        // engine's build is not set.
        if (index != int(screens.screens.size())) {
            engine::LogError("Build {} has no screen {}", build, screens.screens.size());
            return false;
        }
        const auto layers = LayerTable().find(std::pair(std::string(build), index));
        if (layers == LayerTable().end()) {
            screens.screens.push_back(builder);
            continue;
        }
        // The lambda outlives this loop, so it holds its own copies of the builder and the layers.
        // The layers run after the screen's builder, as they are built over its objects, and the
        // map's keys give their order by name.
        screens.screens.push_back([builder, layers = layers->second](engine::Engine& screenEngine) {
            builder(screenEngine);
            for (const auto& [name, layer] : layers) layer(screenEngine);
        });
    }
    engine.SetBuild(std::move(screens));
    return true;
}

// The names come out sorted, and a build with layers but no screens is not among them.
std::vector<std::string> Builds() {
    std::vector<std::string> names;
    for (const auto& [name, screens] : ScreenTable()) names.push_back(name);
    return names;
}

}  // namespace content
