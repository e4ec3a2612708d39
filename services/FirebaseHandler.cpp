/*
 * Starts the analytics and remote-configuration client and passes events and value lookups to it.
 * StartInitialization starts a time-out and a dependency check; the check leads through Initialize
 * to a fetch, and whichever of the fetch's end and the time-out comes first runs the stored
 * callback. The ready flag and the message token are shared by all instances, while the callback,
 * the instance pointer and the handler ids belong to one component. The check calls back into the
 * component from a worker thread, so OnDestroy has to wait for it.
 */
#include "services/FirebaseHandler.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "services/clients/OnlineClients.h"

#include <chrono>
#include <ctime>

namespace services {
namespace {

// Looked up on each call instead of kept; null without a current engine or without clients.
FirebaseClient* Client() {
    auto* engine = engine::Engine::Current();
    auto* clients = engine ? OnlineClients::Of(*engine) : nullptr;
    return clients ? &clients->firebase() : nullptr;
}

// A component's call with no clients in the run (a world that does not own them).
FirebaseClient* ClientFor(std::string_view operation) {
    auto* client = Client();
    if (!client) engine::LogError("Firebase: no analytics client in this run; {} does nothing", operation);
    return client;
}

// Uses gmtime_r, which fills the caller's structure, where gmtime would share a static one between
// threads. The text takes 23 characters and a terminator, so 32 bytes hold it.
std::string UtcText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// Both conditions are needed: the flag is static and is not lowered again here, so it can still be
// true when the clients are gone. After a true result the callers use Client() without a null
// check of their own.
bool Guard(std::string_view failure) {
    if (FirebaseHandler::FirebaseReady() && Client()) return true;
    engine::LogMessage("Firebase: Firebase isn't ready to use, aborting!");
    engine::LogMessage(failure);
    return false;
}

}  // namespace

std::atomic<bool> FirebaseHandler::_firebaseReady{false};
std::string FirebaseHandler::_firebaseMessageToken;

void FirebaseHandler::StartInitialization(std::function<void()> callback) {
    _fetchCallback = std::move(callback);
    // Each start gets its own number, so an older time-out can tell that it is outdated. With
    // starts at 0 and 6 seconds, the time-out at 10 finds 1 against 2 and leaves; the one at 16
    // may run the callback.
    const auto initialization = ++initialization_;
    // Started before the client is looked up, so the callback still runs when there is no client.
    StartCoroutine(CallbackTimeout(initialization));
    auto* client = ClientFor("StartInitialization");
    if (!client) return;
    // The worker thread is handed the client: it never looks the clients up itself.
    client->CheckAndFixDependenciesAsync([this, client](DependencyStatus status) {
        if (status == DependencyStatus::Available)
            Initialize(*client);
        else
            engine::LogError("Could not resolve all Firebase dependencies: {}", DependencyStatusName(status));
    });
}

// On the client's worker thread: only flags, handlers, defaults and the start of the fetch.
void FirebaseHandler::Initialize(FirebaseClient& client) {
    instance_.store(client.DefaultInstance());
    client.SetAnalyticsCollectionEnabled(true);
    client.SetSessionTimeoutDuration(std::chrono::minutes(30));
    // The ids are kept because OnDestroy needs them to remove the handlers, which capture this
    // component.
    tokenHandler_ = client.AddTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
    messageHandler_ = client.AddMessageReceived([this](const std::string& message) { OnMessageReceived(message); });
    client.SetDefaults({{kNewsletterPopupDefaultStyle, "true"}});
    // Raised only after the handlers and defaults are in place, since the main thread may log
    // events from here on.
    _firebaseReady.store(true);
    engine::LogMessage("Firebase is ready to roll!");
    // Uses the client it was given; LogAppOpenEvent would look the clients up from the worker
    // thread.
    client.LogEvent(std::string(FirebaseClient::kEventAppOpen));  // the app-open event, ready now
    FetchFrom(client);
}

void FirebaseHandler::LogAppOpenEvent() {
    if (!Guard("Firebase: Failed to log app open event!")) return;
    Client()->LogEvent(std::string(FirebaseClient::kEventAppOpen));
}

void FirebaseHandler::LogCustomEvent(std::string_view eventName) {
    if (!Guard(fmt::format("Firebase: Failed to log event {}", eventName))) return;
    Client()->LogEvent(std::string(eventName));
}

void FirebaseHandler::LogCustomEvent(std::string_view eventName, std::string_view parameterName,
                                     std::string_view parameterValue) {
    if (!Guard(fmt::format("Firebase: Failed to log event {}", eventName))) return;
    Client()->LogEvent(std::string(eventName), {{std::string(parameterName), std::string(parameterValue)}});
}

bool FirebaseHandler::GetRemoteBool(std::string_view key) {
    const auto* client = Client();
    return client && client->GetBool(key);
}

void FirebaseHandler::FetchDataAsync() {
    if (auto* client = ClientFor("FetchDataAsync")) FetchFrom(*client);
}

void FirebaseHandler::FetchFrom(FirebaseClient& client) {
    client.FetchAsync([this, &client] { OnFetchFinished(client); }, engine::Ref<engine::Object>(this));
}

void FirebaseHandler::OnFetchFinished(FirebaseClient& client) {
    const auto info = client.info();
    switch (info.lastFetchStatus) {
        case FetchStatus::Pending: engine::LogMessage("Firebase Fetch still pending."); break;
        case FetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case FetchFailureReason::Error:
                    engine::LogError("Firebase Fetch failed due to reason: Unknown!");
                    break;
                case FetchFailureReason::Throttled:
                    engine::LogError("Firebase Fetch throttled until {}", UtcText(info.throttledEndTime));
                    break;
                case FetchFailureReason::Invalid:
                    engine::LogError("Firebase Fetch failed due to reason: Invalid!");
                    break;
            }
            break;
        case FetchStatus::Success:
            engine::LogMessage("Firebase Fetch succesful, activating data!");
            // Comes before the callback, so that code waiting for it can read the fetched values
            // through GetRemoteBool.
            client.ActivateFetched();
            break;
    }
    // Reached for each status, so a failed or pending fetch also releases whoever is waiting.
    RunCallback();
}

engine::Routine FirebaseHandler::CallbackTimeout(std::uint64_t initialization) {
    co_await engine::WaitForSeconds(kCallbackTimeout);
    // Leaves when a newer start has taken over or when the fetch has already used up the callback.
    if (initialization != initialization_ || !_fetchCallback) co_return;
    engine::LogWarning("Firebase: no answer within {} seconds; going on without it", kCallbackTimeout);
    RunCallback();
}

void FirebaseHandler::RunCallback() {
    if (!_fetchCallback) return;
    // The member is emptied before the call. A callback that calls StartInitialization stores a
    // new one, and clearing afterwards would wipe it out.
    auto callback = std::move(_fetchCallback);
    _fetchCallback = nullptr;
    callback();
}

void FirebaseHandler::OnTokenReceived(const std::string& token) { _firebaseMessageToken = token; }

void FirebaseHandler::OnMessageReceived(const std::string&) {}

void FirebaseHandler::OnDestroy() {
    // Clients that went first have joined their checks already.
    auto* clients = OnlineClients::Of(engine());
    if (!clients) return;
    auto& client = clients->firebase();
    client.JoinChecks();  // a check still running would call this component
    // The ids are final only after the join, because Initialize assigns them on the worker thread.
    client.RemoveHandler(tokenHandler_);
    client.RemoveHandler(messageHandler_);
}

}  // namespace services
