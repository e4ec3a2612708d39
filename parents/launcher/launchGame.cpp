/*
 * Turns an app id into a started app or an opened store page. Both entry points ask IntentFor
 * whether the device has a launch intent for the package; a hit goes to Launch, a miss ends in
 * OpenStorePage. The package prefix is read from the settings at each use, and the same prefix
 * goes into the store link, so intent and page refer to the same package.
 */
#include "parents/launcher/launchGame.h"

#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/platform/AppBridge.h"
#include "engine/platform/Links.h"
#include "engine/scene/Engine.h"
#include "parents/launcher/LauncherCatalogue.h"
#include "services/UserActions.h"

namespace parents {

// The referrer is a small query string inside the link's own query, so its "=" and "&" are written
// %3D and %26; a bare "&" would end the referrer after its first part.
std::string launchGame::MarketLink(std::string_view prefix, std::string_view gameid) {
    return "market://details?id=" + std::string(prefix) + std::string(gameid) +
           "&referrer=utm_source%3Dvorpel%26utm_medium%3Dreferral%26utm_campaign%3DStore_version";
}

void launchGame::startGame(const std::string& gameid) {
    if (auto intent = IntentFor(gameid))
        Launch(*intent, gameid);
    else
        OpenStorePage(gameid);
}

void launchGame::StartGameWithFallback(const std::string& gameIDs) {
    const auto comma = gameIDs.find(',');
    if (comma == std::string::npos) {
        startGame(gameIDs);
        return;
    }
    // Only the first comma splits and nothing is trimmed, so the ids must come without blanks:
    // "a,b" gives "a" and "b".
    const std::string primary = gameIDs.substr(0, comma), fallback = gameIDs.substr(comma + 1);
    if (auto intent = IntentFor(primary)) {
        Launch(*intent, primary);
    } else if (auto fallbackIntent = IntentFor(fallback)) {
        Launch(*fallbackIntent, fallback);
    } else {
        OpenStorePage(fallback);
    }
}

std::optional<engine::LaunchIntent> launchGame::IntentFor(const std::string& gameid) {
    return engine().appBridge().GetLaunchIntentForPackage(PackagePrefix(engine().settings()) + gameid);
}

void launchGame::Launch(const engine::LaunchIntent& intent, const std::string& gameid) {
    auto& apps = engine().appBridge();
    // One game per app: a second tap while it runs would start another on the same data folder.
    if (apps.IsRunning(intent.packageName)) {
        engine::LogMessage("Launcher: {} runs already; nothing new is started", gameid);
        return;
    }
    // The bridge logs a start that fails; nothing is counted for it.
    if (!apps.StartActivity(intent)) return;
    auto& preferences = engine().preferences();
    preferences.SetInt("totalPlays", preferences.GetInt("totalPlays") + 1);
    preferences.Save();
    engine::LogMessage("Launcher: started {}", gameid);
    services::LogUserAction(services::UserAction::GameLaunched, gameid);
}

void launchGame::OpenStorePage(const std::string& gameid) {
    engine().links().Open(MarketLink(PackagePrefix(engine().settings()), gameid));
    services::LogUserAction(services::UserAction::GameInstalled, gameid);
}

}  // namespace parents
