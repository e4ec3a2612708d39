/*
 * Picks the folder for the app's data and creates it: the configured path wins, then an absolute
 * XDG_DATA_HOME, then an absolute HOME, and last the system's temporary folder, with a warning.
 */
#include "engine/DataFolder.h"

#include "engine/Log.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// An environment variable holding an absolute path; relative values are ignored, as the XDG
// base-directory rules ask.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset, an empty and a relative variable all end as an empty path, which DesktopDataFolder
    // takes as the sign to try its next choice.
    if (!value || std::string_view(value).empty()) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path DesktopDataFolder() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "learnapp";
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "learnapp";
    const auto fallback = std::filesystem::temp_directory_path() / "learnapp";
    LogWarning("Neither XDG_DATA_HOME nor HOME is set; app data goes to {}", fallback.string());
    return fallback;
}

}  // namespace

std::filesystem::path DataFolder(const std::filesystem::path& configured) {
    const auto folder = configured.empty() ? DesktopDataFolder() : configured;
    std::error_code error;
    // This overload reports through error instead of throwing, and a folder that already exists is
    // not an error.
    std::filesystem::create_directories(folder, error);
    if (error) LogError("Could not create the data folder {}: {}", folder.string(), error.message());
    return folder;
}

}  // namespace engine
