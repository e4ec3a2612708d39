/*
 * Hands app start-up and app events to the engine's app-events client; with no current engine,
 * neither function reaches a client.
 */
#include "services/FacebookHandler.h"

#include "engine/AppEventsClient.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace services {

void FacebookHandler::InitFBSDK() {
    auto* engine = engine::Engine::Current();
    if (!engine) return;
    auto& client = engine->appEvents();
    // A repeated call lands here, so the client is not initialised a second time.
    if (client.IsInitialized()) {
        client.ActivateApp();
        return;
    }
    // The handler holds the client by reference, so the client must still exist when the answer
    // comes.
    client.Init([&client] {
        if (client.IsInitialized()) {
            engine::LogMessage("Quarn Facebook SDK: Initialization succeeded, sending activation event.");
            client.ActivateApp();
        } else {
            engine::LogMessage("Quarn Facebook SDK: Initialization failed.");
        }
    });
}

void FacebookHandler::LogAppEventToFB(const std::string& logEvent, float eventValue,
                                      const engine::EventParameters& parameters) {
    engine::LogMessage("Quarn Facebook SDK: Log event {} to FB with value {}", logEvent, eventValue);
    if (auto* engine = engine::Engine::Current()) engine->appEvents().LogAppEvent(logEvent, eventValue, parameters);
}

}  // namespace services
