/*
 * Runs a start-up screen that always aims at screen 1, with an optional ad on the way. Awake fills
 * the addresses, then Start launches two independent paths: the ad download, and a chain from name
 * lookup to echo to Firebase start. The steps of the chain are coroutines that either start the
 * next step or give up through DynamicAdComplete. A press on the ad ends there too, and the
 * completed_ flag lets only the first arrival load the screen.
 */
#include "services/ads/DynamicAdDownloader.h"

#include "core/LaunchCounter.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/Network.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Links.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "numbers/NumberloopGameManager.h"
#include "services/FacebookHandler.h"
#include "services/FirebaseHandler.h"
#include "ui/gate/ParentalCalculator.h"

#include <algorithm>
#include <cctype>

namespace services {
namespace {

struct ServerAddress {
    std::string host;
    int port = 443;
};

// The host and port of an http or https address ("https://links.example.org:8443/go").
ServerAddress HostOf(std::string_view url) {
    ServerAddress server;
    const auto scheme = url.find("://");
    if (scheme != std::string_view::npos) {
        if (url.substr(0, scheme) == "http") server.port = 80;
        url.remove_prefix(scheme + 3);
    }
    // The cut comes before the searches for "@" and ":", since both characters may also occur in a
    // path or query.
    url = url.substr(0, url.find_first_of("/?#"));
    if (const auto at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    std::string_view port;
    // A bracketed IPv6 host has colons of its own, so a port is looked for only after the closing
    // bracket.
    if (url.starts_with('[')) {
        const auto close = url.find(']');
        server.host = std::string(url.substr(1, close == std::string_view::npos ? url.size() : close - 1));
        if (close != std::string_view::npos && close + 1 < url.size() && url[close + 1] == ':') port = url.substr(close + 2);
    } else {
        const auto colon = url.rfind(':');
        server.host = std::string(url.substr(0, colon));
        if (colon != std::string_view::npos) port = url.substr(colon + 1);
    }
    // At most five digits keep stoi within range. An empty or non-numeric port leaves the one
    // chosen by the scheme.
    if (!port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        server.port = std::stoi(std::string(port));
    return server;
}

// Reuses the handler on the game manager's object or adds one there, so repeated calls do not pile
// up components. Null means that there is no manager, and the caller must check for it.
FirebaseHandler* DriverFirebase() {
    auto* driver = numbers::NumberloopGameManager::Instance();
    if (!driver) return nullptr;
    auto& object = driver->gameObject();
    if (auto* handler = object.GetComponent<FirebaseHandler>()) return handler;
    return &object.AddComponent<FirebaseHandler>();
}

}  // namespace

std::string DynamicAdDownloader::FeedFileName(DynamicAdType adType, std::string_view language) {
    std::string code(language);
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // char.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::string("dynamic") + (adType == DynamicAdType::B ? "B" : "") + "_" + code + ".ads";
}

std::string DynamicAdDownloader::Language() const {
    std::string code = engine().localization().language();
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

void DynamicAdDownloader::Awake() {
    const auto& settings = engine().settings();
    // A setting fills only a field that is still empty, so values from the layout win.
    if (_serverLocation.empty() && !settings.Get("contentServer").empty())
        _serverLocation = settings.Get("contentServer") + "/dynads/";
    // Trailing slashes go because OpenLink appends "?id=" directly to this address.
    if (_linkServerURL.empty()) _linkServerURL = settings.Get("linkServerUrl");
    while (!_linkServerURL.empty() && _linkServerURL.back() == '/') _linkServerURL.pop_back();
    if (_currentGameID.empty()) _currentGameID = settings.Get("appId");
    if (!reachability) reachability = [this] { return engine().network().Reachability(); };
}

void DynamicAdDownloader::Start() {
    FacebookHandler::InitFBSDK();
    core::LaunchCounter::CountLaunch(engine());
    // The gate may call back after this component has gone, so the callback holds a Ref and tests
    // it first.
    const engine::Ref<DynamicAdDownloader> self(*this);
    if (_adButtonCalculator)
        _adButtonCalculator->SetSuccessMethod([self](bool) {
            if (self) self->OpenLink(0);
        });
    if (_spinner) _spinner->SetActive(true);
    // The download runs beside the link-server check and does not hold up the menu, which may open
    // before the picture arrives.
    if (downloadAdAtStart && !_serverLocation.empty()) StartCoroutineTestDownload();
    if (!_linkServerURL.empty() && reachability() != engine::NetworkReachability::NotReachable) {
        const auto server = HostOf(_linkServerURL);
        // Kept in a member because the lookup passes on only the address, and PingLinkServer needs
        // the port as well.
        linkServerPort_ = server.port;
        StartCoroutine(LookUpLinkServer(server.host));
        return;
    }
    DynamicAdComplete(true);
}

// The host is taken by value: the coroutine outlives the call in Start, where the string is a
// local.
engine::Routine DynamicAdDownloader::LookUpLinkServer(std::string host) {
    const auto found = co_await engine::HostLookup(host);
    const auto address = found.LastIPv4();
    if (!found.ok()) engine::LogWarning("DynamicAdDownloader: the link server's name was not found: " + found.error);
    if (address.empty()) {
        DynamicAdComplete(true);
        co_return;
    }
    StartCoroutine(PingLinkServer(address));
}

engine::Routine DynamicAdDownloader::PingLinkServer(std::string address) {
    const auto echo = co_await engine::EchoProbe(address, linkServerPort_);
    // A negative time stands for no answer, while 0 counts as one.
    if (echo.time < 0) {
        DynamicAdComplete(true);
        co_return;
    }
    auto* firebase = DriverFirebase();
    if (!firebase) {
        DynamicAdComplete(true);
        co_return;
    }
    const engine::Ref<DynamicAdDownloader> self(*this);
    firebase->StartInitialization([self] {
        if (self) self->DynamicAdComplete(false);
    });
}

void DynamicAdDownloader::DynamicAdComplete(bool) {
    // The echo chain and a press on the ad can both end here, and the second must not load the
    // screen again. The argument is ignored, so true and false lead to the same screen.
    if (completed_) return;  // the menu is on its way already
    completed_ = true;
    engine().LoadScreen(1);
}

void DynamicAdDownloader::StartCoroutineTestDownload() { StartCoroutine(GetAdsFile(DynamicAdType::A)); }

void DynamicAdDownloader::HideLoading() {
    if (_spinner) _spinner->SetActive(false);
    if (_loadingPaw) _loadingPaw->SetActive(false);
}

// Every exit after the loading paw is shown goes through HideLoading, so a failure at any step
// leaves no indicator on the screen. Failures here never touch DynamicAdComplete.
engine::Routine DynamicAdDownloader::GetAdsFile(DynamicAdType adType) {
    if (_serverLocation.empty()) {
        engine::LogWarning("DynamicAdDownloader: no feed address (setting contentServer)");
        co_return;
    }
    const auto fileName = FeedFileName(adType, engine().localization().language());
    if (_spinner) _spinner->SetActive(false);
    if (_loadingPaw) _loadingPaw->SetActive(true);
    const auto feed = co_await engine::WebRequest::Get(_serverLocation + fileName);
    if (!feed.ok()) {
        HideLoading();
        engine::LogError("DynamicAdDownloader: the ad feed {} could not be fetched: {}", fileName, feed.error);
        co_return;
    }
    std::string error;
    auto root = ParseAdFeed(feed.body, error);
    if (!root) {
        HideLoading();
        engine::LogError("DynamicAdDownloader: " + fileName + ": " + error);
        co_return;
    }
    // AdsByOS is static, so the feed stays readable after this component has gone, until the next
    // successful read replaces it.
    AdsByOS = std::move(root);
    // With this app as "a" and a list of a, b, c, the pick is b; a list holding only a shows no
    // ad.
    const auto ad = std::find_if(AdsByOS->play.begin(), AdsByOS->play.end(),
                                 [this](const AdRecord& record) { return record.id != _currentGameID; });
    if (ad == AdsByOS->play.end()) {
        HideLoading();
        co_return;
    }
    _adGameID = ad->id;
    engine::LogMessage("Ad Game ID: " + _adGameID);
    const std::string img = ad->img;  // the feed may be replaced while the picture comes
    const auto picture = co_await engine::WebRequest::GetPicture(_serverLocation + engine::PercentEncode(img));
    HideLoading();
    if (!picture.ok() || !picture.sprite) {
        engine::LogError("DynamicAdDownloader: the ad picture {} could not be fetched: {}", img,
                         picture.ok() ? std::string("the answer is empty") : picture.error);
        co_return;
    }
    // The image gets a pointer to the sprite, so the picture is first copied into a member that
    // outlives this coroutine.
    adPicture_ = *picture.sprite;
    if (_adImage) _adImage->sprite = &*adPicture_;
    if (_adBorder) _adBorder->gameObject().SetActive(true);
}

void DynamicAdDownloader::OpenLink(int) {
    // Without a link server the press still leads to the menu.
    if (_linkServerURL.empty()) {
        engine::LogWarning("DynamicAdDownloader: no link server (setting linkServerUrl)");
        DynamicAdComplete(false);
        return;
    }
    const auto link = _linkServerURL + "?id=" + engine::PercentEncode(_adGameID) + "&m=play&l=" +
                      engine::PercentEncode(Language()) + "&s=" + engine::PercentEncode(_currentGameID);
    engine().links().Open(link);
    FirebaseHandler::LogCustomEvent("DynamicAdPress", "AdvertisedGame", _adGameID);
    DynamicAdComplete(false);
}

}  // namespace services
