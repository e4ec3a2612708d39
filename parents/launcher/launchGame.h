#pragma once
// Starts one of the maker's apps from its tile: the installed app through the device's app
// bridge, or its store page when it is not installed.
//
//   startGame(id)                    package = prefix + id -> launch intent? start it, count it
//                                                          : open "market://details?id=..."
//   StartGameWithFallback("a,b")     the first of a, b that has an intent starts; neither: b's page
// A launch counts ("totalPlays", "Game launched") only once the app has really started; an app
// that still runs from an earlier tap is not started again and counts nothing.

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct LaunchIntent;
}

namespace parents {

class launchGame : public engine::Component {
public:
    void startGame(const std::string& gameid);
    void StartGameWithFallback(const std::string& gameIDs);

    // The store page of an app id, with the maker's referrer.
    static std::string MarketLink(std::string_view prefix, std::string_view gameid);

private:
    std::optional<engine::LaunchIntent> IntentFor(const std::string& gameid);
    void Launch(const engine::LaunchIntent& intent, const std::string& gameid);
    void OpenStorePage(const std::string& gameid);
};

}  // namespace parents
