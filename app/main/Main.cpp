// learnapp: starts a build's screen 0 with a front end.

#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "content/Registry.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>

namespace {

std::filesystem::path ContentRoot(const char* argv0) {
    if (const char* root = std::getenv("LEARNAPP_CONTENT")) return root;
    std::error_code error;
    const auto exe = std::filesystem::canonical(argv0, error);
    return error ? std::filesystem::path("content") : exe.parent_path().parent_path() / "content";
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        fmt::print(stderr, "learnapp: {}\n{}\n", error, app::Usage());
        return 2;
    }
    engine::Log::SetEcho(true);

    engine::EngineConfig config;
    config.contentRoot = ContentRoot(argv[0]);
    config.dataDir = engine::DataFolder(options->dataDir);
    config.seed = options->seed;
    config.screenWidth = options->width;
    config.screenHeight = options->height;
    config.language = options->language;
    engine::Engine engine(config);

    const auto builds = content::Builds();
    std::string build = options->build;
    if (std::find(builds.begin(), builds.end(), build) == builds.end()) {
        engine::LogWarning("The {} build has no screens yet; starting the demo", build);
        build = "demo";
    }
    if (!content::Install(engine, build)) return 1;
    engine.LoadScreen(0);

    app::HeadlessFrontEnd frontEnd(engine);
    for (long frame = 0; !options->frames || frame < *options->frames; ++frame)
        if (!frontEnd.Frame()) break;
    engine.Quit();
    return 0;
}
