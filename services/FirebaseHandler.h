#pragma once
// The one place that talks to the analytics and remote-configuration client (the engine's
// OnlineClients, services/clients/). Without them in the run, it logs one line and does nothing.
//
//   StartInitialization(callback)          main thread: keeps the callback, starts the check
//     dependency check completes           the client's worker thread
//       Available: Initialize()            worker: app, analytics, messaging handlers, defaults,
//                                          ready flag, app-open event, FetchDataAsync()
//       otherwise: one error line          the callback is not run (the time-out below still is)
//     fetch handler                        main thread, as a frame begins: its line by status,
//                                          activation on success, then the callback, once
//
// A screen waiting for the callback is not left hanging: if no fetch has run it within
// kCallbackTimeout seconds of engine time, it runs then (one line) and not again later.
// The ready flag is written on the worker thread and read on the main one: it is atomic.

#include "engine/scene/Component.h"
#include "engine/ui/Event.h"
#include "services/clients/FirebaseClient.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace services {

class FirebaseHandler : public engine::Component {
public:
    static constexpr double kCallbackTimeout = 10;
    static constexpr const char* kNewsletterPopupDefaultStyle = "newsletterPopupDefaultStyle";

    static bool FirebaseReady() { return _firebaseReady.load(); }
    FirebaseApp* Instance() const { return instance_.load(); }
    static const std::string& FirebaseMessageToken() { return _firebaseMessageToken; }

    void StartInitialization(std::function<void()> callback);
    static void LogAppOpenEvent();
    static void LogCustomEvent(std::string_view eventName);
    static void LogCustomEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue);
    // A remote-configuration value (the registered default until fetched values are active);
    // false when the run has no client.
    static bool GetRemoteBool(std::string_view key);
    // Starts a remote-configuration fetch; the fetch handler runs when it has finished.
    void FetchDataAsync();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& message);

    void OnDestroy() override;

private:
    void Initialize(FirebaseClient& client);
    void FetchFrom(FirebaseClient& client);
    void OnFetchFinished(FirebaseClient& client);
    engine::Routine CallbackTimeout(std::uint64_t initialization);
    void RunCallback();

    static std::atomic<bool> _firebaseReady;
    std::atomic<FirebaseApp*> instance_{nullptr};
    static std::string _firebaseMessageToken;
    std::function<void()> _fetchCallback;
    std::uint64_t initialization_ = 0;
    engine::ListenerId tokenHandler_, messageHandler_;
};

}  // namespace services
