/*
 * Brings up the Firebase client and lets events through only once it is ready. The dependency
 * check leads to Initialize, which registers the handlers, raises the ready flag and starts a
 * fetch. The end of the fetch and a time-out routine started beside the check both lead to
 * RunCallback, and the first to arrive uses the callback up. The static event loggers go through
 * Guard, so they can be called at any point of this sequence.
 */
#include "services/FirebaseHandler.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <chrono>
#include <ctime>

namespace services {
namespace {

// Gives a pointer, not a reference, because the static loggers may run while no engine is current.
engine::FirebaseClient* Client() {
    auto* engine = engine::Engine::Current();
    return engine ? &engine->firebase() : nullptr;
}

// The text has a fixed form of 23 characters, such as "2024-01-02 03:04:05 UTC", so it fits the
// buffer with its terminator.
std::string UtcText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// Tests the client as well as the flag: the flag is static and nothing here lowers it, so it can
// outlast an engine. After true, a caller may dereference Client(); after false, the event is
// given up with two log lines and is not queued.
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
    // The number marks which call a time-out belongs to. If a second call comes after 4 seconds,
    // the first routine wakes at 10 with number 1 against 2 and stops; the second wakes at 14.
    const auto initialization = ++initialization_;
    // Started before the check, so a check that fails or never answers still ends in the callback.
    StartCoroutine(CallbackTimeout(initialization));
    engine().firebase().CheckAndFixDependenciesAsync([this](engine::DependencyStatus status) {
        if (status == engine::DependencyStatus::Available)
            Initialize();
        else
            engine::LogError("Could not resolve all Firebase dependencies: {}", engine::DependencyStatusName(status));
    });
}

// On the client's worker thread: only flags, handlers, defaults and the start of the fetch.
void FirebaseHandler::Initialize() {
    auto& client = engine().firebase();
    instance_.store(client.DefaultInstance());
    client.SetAnalyticsCollectionEnabled(true);
    client.SetSessionTimeoutDuration(std::chrono::minutes(30));
    tokenHandler_ = client.AddTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
    messageHandler_ = client.AddMessageReceived([this](const std::string& message) { OnMessageReceived(message); });
    client.SetDefaults({{kNewsletterPopupDefaultStyle, "true"}});
    // Must precede LogAppOpenEvent, whose Guard would otherwise refuse the event.
    _firebaseReady.store(true);
    engine::LogMessage("Firebase is ready to roll!");
    LogAppOpenEvent();
    FetchDataAsync();
}

void FirebaseHandler::LogAppOpenEvent() {
    if (!Guard("Firebase: Failed to log app open event!")) return;
    Client()->LogEvent(std::string(engine::FirebaseClient::kEventAppOpen));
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

void FirebaseHandler::FetchDataAsync() {
    engine().firebase().FetchAsync([this] { OnFetchFinished(); }, engine::Ref<engine::Object>(this));
}

void FirebaseHandler::OnFetchFinished() {
    auto& client = engine().firebase();
    const auto info = client.info();
    // Failure and pending also fall through to RunCallback, so the waiting caller goes on whatever
    // the fetch brought.
    switch (info.lastFetchStatus) {
        case engine::FetchStatus::Pending: engine::LogMessage("Firebase Fetch still pending."); break;
        case engine::FetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case engine::FetchFailureReason::Error:
                    engine::LogError("Firebase Fetch failed due to reason: Unknown!");
                    break;
                case engine::FetchFailureReason::Throttled:
                    engine::LogError("Firebase Fetch throttled until {}", UtcText(info.throttledEndTime));
                    break;
                case engine::FetchFailureReason::Invalid:
                    engine::LogError("Firebase Fetch failed due to reason: Invalid!");
                    break;
            }
            break;
        case engine::FetchStatus::Success:
            engine::LogMessage("Firebase Fetch succesful, activating data!");
            // Comes before RunCallback, so activation has been requested by the time the callback
            // runs.
            client.ActivateFetched();
            break;
    }
    RunCallback();
}

engine::Routine FirebaseHandler::CallbackTimeout(std::uint64_t initialization) {
    co_await engine::WaitForSeconds(kCallbackTimeout);
    // Leaves when a newer initialisation has replaced this one, or when the fetch has already used
    // the callback up.
    if (initialization != initialization_ || !_fetchCallback) co_return;
    engine::LogWarning("Firebase: no answer within {} seconds; going on without it", kCallbackTimeout);
    RunCallback();
}

void FirebaseHandler::RunCallback() {
    if (!_fetchCallback) return;
    // The member is emptied before the call. A callback that starts a new initialisation thus
    // keeps the new callback it stores, and a nested RunCallback finds nothing to run. The
    // explicit null is needed because a moved-from std::function has no specified content.
    auto callback = std::move(_fetchCallback);
    _fetchCallback = nullptr;
    callback();
}

void FirebaseHandler::OnTokenReceived(const std::string& token) { _firebaseMessageToken = token; }

void FirebaseHandler::OnMessageReceived(const std::string&) {}

void FirebaseHandler::OnDestroy() {
    auto& client = engine().firebase();
    client.JoinChecks();  // a check still running would call this component
    // Initialize writes these ids on the worker thread, so they are final only after the join
    // above.
    client.RemoveHandler(tokenHandler_);
    client.RemoveHandler(messageHandler_);
}

}  // namespace services
