#pragma once
// Every layout file registers itself here by resource path or by build and screen index, so a
// layout is added by adding its file. Install() hands the registered layouts to an engine.
//
//   namespace {
//   engine::GameObject& BuildWhichLetterTask(engine::Engine& e, engine::GameObject* parent) { ... }
//   const content::TemplateRegistration registration("Tasks/WhichLetterTask", BuildWhichLetterTask);
//   }

#include "engine/scene/Engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct TemplateRegistration {
    TemplateRegistration(std::string path, engine::TemplateBuilder builder);
};

struct ScreenRegistration {
    ScreenRegistration(std::string build, int index, engine::ScreenBuilder builder);
};

// A layer built over a screen after the screen's own layout, from a file of its own (the
// parents' area over the menus). Layers of one screen are built in the order of their names.
struct ScreenLayerRegistration {
    ScreenLayerRegistration(std::string build, int index, std::string name, engine::ScreenBuilder builder);
};

// Registers every template and sets the build's screens. Logs and returns false for a build
// that has no screens.
bool Install(engine::Engine& engine, std::string_view build);
// Registers the templates only (tests that build their own screens).
void InstallTemplates(engine::Engine& engine);
std::vector<std::string> Builds();

}  // namespace content
