#include "content/Registry.h"

#include "engine/Log.h"

#include <map>

namespace content {
namespace {

// Function-local so registrations from other files' static initialisers find them constructed.
std::map<std::string, engine::TemplateBuilder>& TemplateTable() {
    static std::map<std::string, engine::TemplateBuilder> table;
    return table;
}

std::map<std::string, std::map<int, engine::ScreenBuilder>, std::less<>>& ScreenTable() {
    static std::map<std::string, std::map<int, engine::ScreenBuilder>, std::less<>> table;
    return table;
}

}  // namespace

TemplateRegistration::TemplateRegistration(std::string path, engine::TemplateBuilder builder) {
    TemplateTable().insert_or_assign(std::move(path), std::move(builder));
}

ScreenRegistration::ScreenRegistration(std::string build, int index, engine::ScreenBuilder builder) {
    ScreenTable()[std::move(build)].insert_or_assign(index, std::move(builder));
}

void InstallTemplates(engine::Engine& engine) {
    for (const auto& [path, builder] : TemplateTable()) engine.templates().Register(path, builder);
}

bool Install(engine::Engine& engine, std::string_view build) {
    InstallTemplates(engine);
    const auto it = ScreenTable().find(build);
    if (it == ScreenTable().end()) {
        engine::LogError("No build named {}", build);
        return false;
    }
    engine::Build screens{std::string(build), {}};
    for (const auto& [index, builder] : it->second) {
        if (index != int(screens.screens.size())) {
            engine::LogError("Build {} has no screen {}", build, screens.screens.size());
            return false;
        }
        screens.screens.push_back(builder);
    }
    engine.SetBuild(std::move(screens));
    return true;
}

std::vector<std::string> Builds() {
    std::vector<std::string> names;
    for (const auto& [name, screens] : ScreenTable()) names.push_back(name);
    return names;
}

}  // namespace content
