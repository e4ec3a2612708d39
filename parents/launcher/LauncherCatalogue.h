#pragma once
// The maker's apps that the launcher offers, from the settings:
//   "packagePrefix"  the reverse-domain prefix of every package, ending with "."
//   "launcherApps"   the tiles, separated by ";": "id=build" or "id,fallbackId=build", where build
//                    is the build of this program that plays the app on this machine
// Both default to this project's own builds. A package name is what a device accepts: segments of
// letters, digits and '_' joined by '.', so it can name a data folder ("apps/<package>") and
// nothing beside it. A prefix that is not such a name is replaced by the default, an id that is
// not is left out, each with one line (when the tiles are read).

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

namespace parents {

inline constexpr std::string_view kDefaultPackagePrefix = "org.learnapp.";
inline constexpr std::string_view kDefaultLauncherApps = "letterloop=letters;numberloop,numberloop.classic=numbers";

struct CatalogueApp {
    std::string gameId;
    std::string fallbackId;  // empty: the app has one package name
    std::string build;
};

std::string PackagePrefix(const engine::Settings& settings);
// Segments of letters, digits and '_' joined by single dots, the first starting with a letter.
bool IsPackageName(std::string_view name);
// The tiles in order; a malformed entry is left out with one log line.
std::vector<CatalogueApp> Catalogue(const engine::Settings& settings);

}  // namespace parents
