/*
 * Works out the address of a web page and opens it in the browser. ToMoreGames is the entry: it
 * takes the bare page, or has buildURL join the page and its query parts once, and then opens the
 * result. The parts stay in public members after the build.
 */
#include "services/ads/MoreGamesScript.h"

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/UrlEncoding.h"
#include "engine/platform/Links.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <cctype>

namespace services {

std::string MoreGamesScript::page() const {
    // An empty setting must give an empty page rather than a bare path, because ToMoreGames takes
    // emptiness as the sign to stop.
    const auto& server = engine().settings().Get("contentServer");
    return server.empty() ? std::string() : server + "/moregames/index.html";
}

std::string MoreGamesScript::getLanguage() const {
    std::string code = engine().localization().language();
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

bool MoreGamesScript::_canOpenUrl(std::string_view) {
    engine::LogMessage("Only works on iOS environment");
    return false;
}

std::string MoreGamesScript::getInstalledGames() {
    std::string games;
    // Indices 0 to 8 are one digit each, so they can be joined without a separator; an index of 10
    // would read as 1 and 0.
    for (int app = 0; app < kProbedApps; ++app)
        if (_canOpenUrl("")) games += std::to_string(app);
    return games;
}

void MoreGamesScript::buildURL() {
    id = "id=" + engine::PercentEncode(engine().settings().Get("appId"));
    language = "&l=" + getLanguage();
    platform = "&m=" + getPlatform();
    installedGames = "&g=" + getInstalledGames();
    url = page() + "?" + id + language + platform + installedGames + "&isA=A";
}

void MoreGamesScript::ToMoreGames(bool) {
    if (page().empty()) {
        engine::LogWarning("MoreGamesScript: no more-games page (setting contentServer)");
        return;
    }
    if (!urlBuildOn) {
        url = page();
    } else if (!url) {
        buildURL();
    }
    engine().links().Open(*url);
}

}  // namespace services
