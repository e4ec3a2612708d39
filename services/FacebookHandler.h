#pragma once
// The one place that talks to the app-events client (engine.appEvents()). No state; static.

#include "engine/FirebaseClient.h"

#include <string>

namespace services {

class FacebookHandler {
public:
    // Initialises the client, or only sends the activation event when it is initialised.
    static void InitFBSDK();
    // Logs one line and hands the event to the client, initialised or not.
    static void LogAppEventToFB(const std::string& logEvent, float eventValue,
                                const engine::EventParameters& parameters = {});
};

}  // namespace services
