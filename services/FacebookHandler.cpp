/*
 * Sends activation and custom events to the app-events client of the current engine. Both entry
 * points look the client up anew on each call, so nothing is cached here between runs.
 */
#include "services/FacebookHandler.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "services/clients/OnlineClients.h"

namespace services {

namespace {

// Null when no engine is current or the engine has no clients; callers must check.
AppEventsClient* Client() {
    auto* engine = engine::Engine::Current();
    auto* clients = engine ? OnlineClients::Of(*engine) : nullptr;
    return clients ? &clients->appEvents() : nullptr;
}

}  // namespace

void FacebookHandler::InitFBSDK() {
    auto* found = Client();
    if (!found) {
        engine::LogError("Quarn Facebook SDK: no app-events client in this run; not initialised");
        return;
    }
    auto& client = *found;
    if (client.IsInitialized()) {
        client.ActivateApp();
        return;
    }
    client.Init([&client] {
        // The callback runs after a failed initialisation too, so the client is asked again and
        // activation is sent only on success.
        if (client.IsInitialized()) {
            engine::LogMessage("Quarn Facebook SDK: Initialization succeeded, sending activation event.");
            client.ActivateApp();
        } else {
            engine::LogMessage("Quarn Facebook SDK: Initialization failed.");
        }
    });
}

void FacebookHandler::LogAppEventToFB(const std::string& logEvent, float eventValue,
                                      const EventParameters& parameters) {
    engine::LogMessage("Quarn Facebook SDK: Log event {} to FB with value {}", logEvent, eventValue);
    if (auto* client = Client()) client->LogAppEvent(logEvent, eventValue, parameters);
}

}  // namespace services
