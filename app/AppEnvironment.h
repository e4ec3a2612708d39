#pragma once
// What the program takes from the system when the command line does not say: the language
// from the locale, the settings file from the XDG config folders, the content folder beside the
// installed program. Each takes the environment as a lookup, so tests hand in their own.
//
//   main: options.language  = SystemLanguage(content languages, getenv)   (no --lang)
//         options.settingsFile = XdgSettingsFile(getenv)                   (no --settings)
//         ContentFolder(program)

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {

// A variable's value, or null when it is not set (std::getenv).
using Environment = std::function<const char*(const char*)>;
const char* SystemEnvironment(const char* name);

// The content language the user's locale asks for, as gettext reads it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names the locale; unless that is C or POSIX, LANGUAGE (a
// ':'-separated list) comes before it. Each entry ("fi_FI.UTF-8@euro") is tried as its language
// and territory (SV_FI), then its language alone (FI). The first that `languages` has wins;
// none: EN.
std::string SystemLanguage(const std::vector<std::string>& languages, const Environment& environment);

// The settings file for a run without --settings: "learnapp/settings" in $XDG_CONFIG_HOME
// (default ~/.config), else in each folder of $XDG_CONFIG_DIRS (default /etc/xdg) in order; the
// first that exists. Empty when there is none. Relative values are ignored, as the XDG rules ask.
std::filesystem::path XdgSettingsFile(const Environment& environment);

// The content folder of the program at `program`: <prefix>/share/learnapp for an installed
// <prefix>/bin/learnapp, else <build>/content beside <build>/app/learnapp.
std::filesystem::path ContentFolder(const std::filesystem::path& program);

}  // namespace app
