#pragma once
// The desktop form of the device's apps: the launcher catalogue's apps that this program can
// play (a build it has screens for) are installed, each started as a child process of this
// same program with an argument vector:
//   <this program> <build> --lang <language> --data-dir <data folder>/apps/<package>
//                  [--settings <file>] [--headless --frames 60]
// Each app keeps its own data folder, as apps on a device do. A headless launcher starts its
// apps headless for one second: nobody is there to play them.

#include "app/Options.h"
#include "engine/platform/AppBridge.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

inline constexpr long kHeadlessAppFrames = 60;

// The package this run is, as the device knows it: the catalogue's package of the build
// (prefix + id), or prefix + the build's name for a build the catalogue does not list.
std::string OwnPackage(const engine::Engine& engine, std::string_view build);

std::unique_ptr<engine::ProcessAppBridge> CatalogueApps(const engine::Engine& engine, const Options& options,
                                                        const std::filesystem::path& program);

}  // namespace app
