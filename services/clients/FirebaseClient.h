#pragma once
// The analytics, remote-configuration and messaging client (OnlineClients::firebase()). On the
// desktop it is our own:
//   analytics        each event is posted to the setting analyticsUrl as one JSON object
//                    {"name", "parameters", "time" (Unix milliseconds)}, or logged in one line
//                    ("Analytics event: {...}") when the setting is empty
//   remote config    a GET of remoteConfigUrl answered by a JSON object of values; an error or
//                    error status fails with Error, 429 with Retry-After is Throttled until
//                    then (and later fetches fail at once until it passes), an answer that is
//                    not a JSON object is Invalid; with no address the defaults stay (a line)
//   messaging        no server: a token arrives only through ReceiveToken
// Every operation may be called from any thread: the dependency check completes on a worker
// thread and the initialisation runs there. Requests, fetch results and messaging handlers
// happen on the main thread as a frame begins (Deliver).

#include "engine/scene/Ref.h"
#include "engine/ui/Event.h"
#include "services/clients/RemoteConfigValues.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
class Settings;
class Web;
}  // namespace engine

namespace services {


enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Error;
    std::chrono::system_clock::time_point throttledEndTime{};
};

// The default app of the client.
struct FirebaseApp {
    std::string name = "[DEFAULT]";
};

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class FirebaseClient {
public:
    static constexpr std::string_view kEventAppOpen = "app_open";

    FirebaseClient(engine::Web& web, const engine::Settings& settings) : web_(web), settings_(settings) {}
    ~FirebaseClient();  // joins the dependency checks
    FirebaseClient(const FirebaseClient&) = delete;
    FirebaseClient& operator=(const FirebaseClient&) = delete;

    // The check runs on a worker thread and calls `done` there with the status.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Waits for the checks started so far (a component that handed one `this` calls it as it goes).
    void JoinChecks();
    FirebaseApp* DefaultInstance() { return &app_; }

    // --- Analytics
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetSessionTimeoutDuration(std::chrono::minutes timeout);
    std::chrono::minutes sessionTimeout() const;
    void LogEvent(std::string name, EventParameters parameters = {});

    // --- Messaging: handlers run on the main thread.
    using MessagingHandler = std::function<void(const std::string&)>;
    engine::ListenerId AddTokenReceived(MessagingHandler handler);
    engine::ListenerId AddMessageReceived(MessagingHandler handler);
    void RemoveHandler(engine::ListenerId id);
    std::size_t handlerCount() const;

    // --- Remote configuration
    void SetDefaults(std::map<std::string, std::string> defaults);
    // Fetches the values (not yet active); `done` runs on the main thread once the fetch has
    // finished, whatever its outcome, unless its owner is gone by then.
    void FetchAsync(std::function<void()> done, engine::Ref<engine::Object> owner = {});
    FetchInfo info() const;
    // The fetched values become the active ones; false when nothing new was fetched.
    bool ActivateFetched();
    std::string GetString(std::string_view key) const;
    // "true", "1", "yes", "on" (any case) are true.
    bool GetBool(std::string_view key) const;

    // --- Substitutes for tests and automation
    void SetDependencyStatus(DependencyStatus status);
    void ReceiveToken(std::string token);
    void ReceiveMessage(std::string message);

    // Called as each frame begins (OnlineClients is the frame's deliverer).
    void Deliver();
    // Events handed to the analytics address, and fetch requests sent.
    std::uint64_t eventsPosted() const;

private:
    struct Fetch {
        std::function<void()> done;
        engine::Ref<engine::Object> owner;
        bool owned = false;
    };
    struct Handler {
        std::uint64_t id = 0;
        bool token = true;
        MessagingHandler handle;
    };
    void StartFetch(Fetch fetch);
    void FinishFetch(const Fetch& fetch);

    engine::Web& web_;
    const engine::Settings& settings_;
    FirebaseApp app_;
    std::vector<std::thread> checks_;

    mutable std::mutex mutex_;  // everything below
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    bool collecting_ = true;
    std::chrono::minutes sessionTimeout_{30};
    std::vector<std::pair<std::string, EventParameters>> events_;
    std::vector<Fetch> fetches_;
    std::vector<std::pair<bool, std::string>> received_;  // token (true) or message, for the handlers
    std::vector<Handler> handlers_;
    std::uint64_t nextHandler_ = 1;
    RemoteConfigValues defaults_, fetched_, active_;
    bool fetchedNew_ = false;
    FetchInfo info_;
    std::uint64_t eventsPosted_ = 0;
};

}  // namespace services
