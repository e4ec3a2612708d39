#pragma once
// The app's persistent data folder: the configured one (--data-dir, a test's temporary folder),
// or else the desktop's XDG data folder, $XDG_DATA_HOME/learnapp or ~/.local/share/learnapp.

#include <filesystem>

namespace engine {

// Resolves the folder and creates it if it does not exist yet (a failure is logged; the path
// is returned all the same, and the first write will report it again).
std::filesystem::path DataFolder(const std::filesystem::path& configured);

}  // namespace engine
