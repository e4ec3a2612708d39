#pragma once
// The one place that talks to the app-events client (the engine's OnlineClients,
// services/clients/). No state; static. Without the clients in the run it logs its line only.

#include "services/clients/FirebaseClient.h"

#include <string>

namespace services {

class FacebookHandler {
public:
    // Initialises the client, or only sends the activation event when it is initialised.
    static void InitFBSDK();
    // Logs one line and hands the event to the client, initialised or not.
    static void LogAppEventToFB(const std::string& logEvent, float eventValue,
                                const EventParameters& parameters = {});
};

}  // namespace services
