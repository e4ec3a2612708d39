/*
 * Turns the launcher catalogue into child-process commands for this same program, and names the
 * package of the running build. Both functions form a package as prefix plus game id, so a listed
 * build has the same name in either place.
 */
#include "app/CatalogueApps.h"

#include "content/Registry.h"
#include "engine/scene/Engine.h"
#include "parents/launcher/LauncherCatalogue.h"

#include <algorithm>

namespace app {

std::unique_ptr<engine::ProcessAppBridge> CatalogueApps(const engine::Engine& engine, const Options& options,
                                                        const std::filesystem::path& program) {
    auto bridge = std::make_unique<engine::ProcessAppBridge>();
    const auto builds = content::Builds();
    const std::string prefix = parents::PackagePrefix(engine.settings());
    for (const auto& app : parents::Catalogue(engine.settings())) {
        if (std::find(builds.begin(), builds.end(), app.build) == builds.end()) continue;
        const std::string package = prefix + app.gameId;
        std::vector<std::string> arguments{program.string(), app.build, "--lang", options.language, "--data-dir",
                                           (engine.config().dataDir / "apps" / package).string()};
        // Made absolute so the path does not depend on the folder the child is started in.
        if (!options.settingsFile.empty()) {
            arguments.push_back("--settings");
            arguments.push_back(std::filesystem::absolute(options.settingsFile).string());
        }
        // The explicit frame count makes the child's App::Run stop after 60 frames instead of
        // using its idle headless default.
        if (options.headless) {
            arguments.push_back("--headless");
            arguments.push_back("--frames");
            arguments.push_back(std::to_string(kHeadlessAppFrames));
        }
        bridge->Register(package, std::move(arguments));
    }
    return bridge;
}

// If several catalogue entries share a build, the first one names the package.
std::string OwnPackage(const engine::Engine& engine, std::string_view build) {
    const std::string prefix = parents::PackagePrefix(engine.settings());
    for (const auto& app : parents::Catalogue(engine.settings()))
        if (app.build == build) return prefix + app.gameId;
    return prefix + std::string(build);
}

}  // namespace app
