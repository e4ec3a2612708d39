#pragma once
// The app-events client (OnlineClients::appEvents()). On the desktop it is our own: each app
// event is posted to the setting appEventsUrl as one JSON object {"name", "value", "parameters",
// "time" (Unix milliseconds)}, or logged in one line ("App event: {...}") when the setting is
// empty.
// Initialisation completes as the next frame begins; the activation event is the app event
// "fb_mobile_activate_app". Main thread only.

#include "services/clients/FirebaseClient.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace services {

class AppEventsClient {
public:
    static constexpr std::string_view kActivateApp = "fb_mobile_activate_app";

    AppEventsClient(engine::Web& web, const engine::Settings& settings) : web_(web), settings_(settings) {}

    bool IsInitialized() const { return initialized_; }
    // `onInitComplete` runs as the next frame begins, with the client initialised (unless a
    // test made the initialisation fail).
    void Init(std::function<void()> onInitComplete);
    void ActivateApp();
    void LogAppEvent(const std::string& name, float valueToSum, const EventParameters& parameters);

    // Substitute for tests: the next initialisations fail.
    void SetInitFails(bool fails) { initFails_ = fails; }
    std::uint64_t eventsPosted() const { return eventsPosted_; }

    // Called as each frame begins (OnlineClients is the frame's deliverer).
    void Deliver();

private:
    engine::Web& web_;
    const engine::Settings& settings_;
    bool initialized_ = false;
    bool initFails_ = false;
    std::vector<std::function<void()>> initializing_;
    std::uint64_t eventsPosted_ = 0;
};

}  // namespace services
