/*
 * Turns the launcher settings into checked package prefixes and tiles. Catalogue splits the app
 * list into entries, cuts each into ids and build, and keeps those whose ids pass the same
 * character rules that the prefix is held to. Bad values never stop the reading: a bad prefix
 * gives way to the default and a bad entry is skipped.
 */
#include "parents/launcher/LauncherCatalogue.h"

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "parents/groups/GroupList.h"

namespace parents {

namespace {

// Plain ASCII ranges, so the answer doesn't depend on the locale and bytes of accented letters are
// refused.
bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Segments of id characters joined by single dots (no empty segment).
bool IsDottedName(std::string_view name) {
    if (name.empty()) return false;
    // True while the current segment has at least one character. In "a..b" the second dot finds it
    // false and the name fails; "a." fails at the end for the same reason.
    bool segmentStarted = false;
    for (const char c : name) {
        if (c == '.') {
            if (!segmentStarted) return false;
            segmentStarted = false;
        } else if (IsIdCharacter(c)) {
            segmentStarted = true;
        } else {
            return false;
        }
    }
    return segmentStarted;
}

}  // namespace

bool IsPackageName(std::string_view name) {
    // front() needs a non-empty name, which IsDottedName has established by the time it runs.
    // "2048.game" is a dotted name but no package name, as it starts with a digit.
    return IsDottedName(name) && ((name.front() >= 'a' && name.front() <= 'z') || (name.front() >= 'A' && name.front() <= 'Z'));
}

namespace {

bool IsPrefix(std::string_view prefix) {
    // The closing dot is cut off before the check: "org.learnapp." is tested as "org.learnapp",
    // and a lone "." leaves an empty name, which fails.
    return !prefix.empty() && prefix.back() == '.' && IsPackageName(prefix.substr(0, prefix.size() - 1));
}

}  // namespace

std::string PackagePrefix(const engine::Settings& settings) {
    const std::string& prefix = settings.Get("packagePrefix");
    return IsPrefix(prefix) ? prefix : std::string(kDefaultPackagePrefix);
}

std::vector<CatalogueApp> Catalogue(const engine::Settings& settings) {
    // Said here, where the tiles are read once per screen, not at every look-up of the prefix.
    if (const std::string& prefix = settings.Get("packagePrefix"); !prefix.empty() && !IsPrefix(prefix))
        engine::LogWarning("Launcher: packagePrefix \"{}\" is not a package name ending with \".\"; using {}", prefix,
                           kDefaultPackagePrefix);
    const std::string& configured = settings.Get("launcherApps");
    std::vector<CatalogueApp> apps;
    // The default list stands in only for an empty setting; a setting whose entries are all
    // malformed gives no tiles.
    for (const auto& entry : SplitGroups(configured.empty() ? kDefaultLauncherApps : configured, ';')) {
        const std::string text = TrimBlanks(entry);
        if (text.empty()) continue;
        const auto equals = text.find('=');
        CatalogueApp app;
        // Without '=' the position is npos, so the whole entry is taken as ids and build stays
        // empty. "numberloop,numberloop.classic=numbers" gives the ids "numberloop" and
        // "numberloop.classic" and the build "numbers".
        const std::string ids = TrimBlanks(text.substr(0, equals));
        if (equals != std::string::npos) app.build = TrimBlanks(text.substr(equals + 1));
        const auto comma = ids.find(',');
        app.gameId = TrimBlanks(ids.substr(0, comma));
        if (comma != std::string::npos) app.fallbackId = TrimBlanks(ids.substr(comma + 1));
        // A comma promises a second id, so "a,=b" is left out rather than read as an app with one
        // name.
        if (app.gameId.empty() || (comma != std::string::npos && app.fallbackId.empty())) {
            engine::LogWarning("Launcher: the app \"{}\" of launcherApps names no id; left out", text);
            continue;
        }
        // The looser check is enough here, since the prefix put in front of an id supplies the
        // leading letter; an id may start with a digit.
        if (!IsDottedName(app.gameId) || (!app.fallbackId.empty() && !IsDottedName(app.fallbackId))) {
            engine::LogWarning("Launcher: the app \"{}\" of launcherApps has an id that is no package name; left out", text);
            continue;
        }
        apps.push_back(std::move(app));
    }
    return apps;
}

}  // namespace parents
