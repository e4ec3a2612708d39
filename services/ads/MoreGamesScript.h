#pragma once
// Opens the maker's more-games page (the setting "contentServer" + "/moregames/index.html") in
// the system browser. With urlBuildOn the page gets a query describing this app, built once
// and kept (a later language change keeps the first one):
//   ?id=<setting appId>&l=<language, lower case>&m=play&g=&isA=A
// The installed-app probe answers only on iOS, so no installed game is ever listed.

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace services {

class MoreGamesScript : public engine::Component {
public:
    static constexpr int kProbedApps = 9;

    bool urlBuildOn = true;
    std::string id, language, platform, installedGames;
    std::optional<std::string> url;

    void ToMoreGames(bool value);
    void buildURL();
    std::string getLanguage() const;
    std::string getPlatform() const { return "play"; }
    std::string getInstalledGames();
    bool _canOpenUrl(std::string_view appUrl);

    // The page without a query; empty when no content server is set.
    std::string page() const;

};

}  // namespace services
