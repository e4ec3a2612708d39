#pragma once
// The numbers build's splash (screen 0): counts the launch, starts the app-events client,
// checks that the link server answers, starts Firebase and then opens the main menu (screen 1).
// It can also fetch the cross-promotion feed and show the advertised app's picture, which
// opens the app's page through the link server behind a parental gate.
//
//   start          FacebookHandler::InitFBSDK; "openTimes" + 1 (once per launch); the ad gate's
//                  action = OpenLink; spinner shown; reachable and a link server set ->
//                  look up its host (worker thread) -> last IPv4 -> PingLinkServer, else
//                  DynamicAdComplete(true)
//   PingLinkServer echo (time-out of the network layer); no answer -> DynamicAdComplete(true);
//                  else FirebaseHandler::StartInitialization -> after the first fetch (or the
//                  handler's time-out) DynamicAdComplete(false)
//   GetAdsFile     GET <contentServer>/dynads/dynamic[B]_<lang>.ads -> the first "play" entry
//                  that is not this app -> GET its picture -> shown in the ad frame
//   OpenLink       <linkServerUrl>?id=<ad>&m=play&l=<lang>&s=<this app>, "DynamicAdPress",
//                  then screen 1
// Addresses are settings: "contentServer", "linkServerUrl", "appId". Without them the splash
// passes to the menu at once and nothing leaves the machine. Values from the feed go into
// addresses percent-encoded; a feed that is not the expected JSON is one error line.

#include "engine/net/HostProbes.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "services/ads/AdFeed.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ParentalCalculator;
}

namespace services {

class DynamicAdDownloader : public engine::Component {
public:
    enum class DynamicAdType { A = 0, B = 1 };

    // The last feed read; none before the first successful read.
    static inline std::optional<AdFeed> AdsByOS;

    engine::Ref<engine::GameObject> _spinner;
    engine::Ref<engine::GameObject> _loadingPaw;
    engine::Ref<engine::Image> _adBorder;
    engine::Ref<engine::Image> _adImage;
    std::string _serverLocation;  // the settings give them when the layout leaves them empty
    std::string _linkServerURL;
    std::string _adGameID;
    std::string _currentGameID;
    engine::Ref<ui::ParentalCalculator> _adButtonCalculator;
    // Screen configuration: fetch the advertisement as the splash starts.
    bool downloadAdAtStart = false;
    // The device's reachability; tests substitute it (the machine's own is whatever it is).
    std::function<engine::NetworkReachability()> reachability;

    void DynamicAdComplete(bool sceneSkip);
    void OpenLink(int value);
    void StartCoroutineTestDownload();
    engine::Routine GetAdsFile(DynamicAdType adType);
    engine::Routine PingLinkServer(std::string address);

    // "dynamic" + ("B" for style B) + "_" + the language in lower case + ".ads".
    static std::string FeedFileName(DynamicAdType adType, std::string_view language);

    bool completed() const { return completed_; }

    void Awake() override;
    void Start() override;

private:
    engine::Routine LookUpLinkServer(std::string host);
    std::string Language() const;
    void HideLoading();

    std::optional<engine::Sprite> adPicture_;  // the downloaded picture the ad image shows
    bool completed_ = false;
    int linkServerPort_ = 443;
};

}  // namespace services
