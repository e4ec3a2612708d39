/*
 * Turns two settings strings into the package prefix and the list of tiles, using the built-in
 * default where a setting is empty. Nothing is cached, so each call parses the settings again.
 */
#include "parents/launcher/LauncherCatalogue.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "parents/groups/GroupList.h"

namespace parents {

std::string PackagePrefix(const engine::Settings& settings) {
    const std::string& prefix = settings.Get("packagePrefix");
    return prefix.empty() ? std::string(kDefaultPackagePrefix) : prefix;
}

std::vector<CatalogueApp> Catalogue(const engine::Settings& settings) {
    const std::string& configured = settings.Get("launcherApps");
    std::vector<CatalogueApp> apps;
    for (const auto& entry : SplitGroups(configured.empty() ? kDefaultLauncherApps : configured, ';')) {
        const std::string text = TrimBlanks(entry);
        // A trailing or doubled ";" yields a blank entry, which is dropped without a log line.
        if (text.empty()) continue;
        const auto equals = text.find('=');
        CatalogueApp app;
        // With no "=", equals is npos, so the whole entry is taken as ids and build stays empty.
        // "a,b=c" gives gameId "a", fallbackId "b" and build "c".
        const std::string ids = TrimBlanks(text.substr(0, equals));
        if (equals != std::string::npos) app.build = TrimBlanks(text.substr(equals + 1));
        const auto comma = ids.find(',');
        app.gameId = TrimBlanks(ids.substr(0, comma));
        if (comma != std::string::npos) app.fallbackId = TrimBlanks(ids.substr(comma + 1));
        // A comma calls for a second id, so "a,=c" is left out just like "=c"; an empty build is
        // accepted.
        if (app.gameId.empty() || (comma != std::string::npos && app.fallbackId.empty())) {
            engine::LogWarning("Launcher: the app \"{}\" of launcherApps names no id; left out", text);
            continue;
        }
        apps.push_back(std::move(app));
    }
    return apps;
}

}  // namespace parents
