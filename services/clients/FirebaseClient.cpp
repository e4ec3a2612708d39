/*
 * Collects analytics events, config fetches and incoming messages from any caller and works them
 * off in Deliver. The public methods mostly just change state under mutex_; Deliver takes the
 * queues out and then posts, fetches and calls handlers without the lock, so that callbacks may
 * call back into the client. Config values pass through three stages: a fetch stores them,
 * ActivateFetched puts them in force, and GetString reads them with the defaults behind.
 * Dependency checks run apart from this and are joined at the end.
 */
#include "services/clients/FirebaseClient.h"

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/RetryAfter.h"
#include "engine/net/Web.h"
#include "engine/text/JsonLimits.h"
#include "services/clients/RemoteConfigValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

namespace services {
namespace {

using SystemClock = std::chrono::system_clock;

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

FirebaseClient::~FirebaseClient() { JoinChecks(); }

void FirebaseClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The status is read at the time of the call, so a later SetDependencyStatus does not alter a
    // check already started, and the check itself needs no lock.
    const auto status = [this] {
        std::lock_guard lock(mutex_);
        return dependencyStatus_;
    }();
    // The callback runs on the check's own thread, not the caller's, so it must hand over anything
    // that belongs to the main thread.
    checks_.emplace_back([done = std::move(done), status] {
        if (done) done(status);
    });
}

void FirebaseClient::JoinChecks() {
    // Must not be called from a check's callback, as that thread would then wait for itself.
    for (auto& check : checks_) check.join();
    checks_.clear();
}

void FirebaseClient::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

void FirebaseClient::SetSessionTimeoutDuration(std::chrono::minutes timeout) {
    std::lock_guard lock(mutex_);
    sessionTimeout_ = timeout;
}

std::chrono::minutes FirebaseClient::sessionTimeout() const {
    std::lock_guard lock(mutex_);
    return sessionTimeout_;
}

void FirebaseClient::LogEvent(std::string name, EventParameters parameters) {
    std::lock_guard lock(mutex_);
    // Events logged while collection is off are dropped, not kept until it is switched on again.
    if (collecting_) events_.emplace_back(std::move(name), std::move(parameters));
}

engine::ListenerId FirebaseClient::AddTokenReceived(MessagingHandler handler) {
    std::lock_guard lock(mutex_);
    // Token and message handlers share one list, told apart by the flag, and one id counter. An id
    // is therefore unique across both kinds, and RemoveHandler needs nothing else.
    handlers_.push_back(Handler{nextHandler_, true, std::move(handler)});
    return engine::ListenerId{nextHandler_++};
}

engine::ListenerId FirebaseClient::AddMessageReceived(MessagingHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(Handler{nextHandler_, false, std::move(handler)});
    return engine::ListenerId{nextHandler_++};
}

void FirebaseClient::RemoveHandler(engine::ListenerId id) {
    std::lock_guard lock(mutex_);
    // An unknown id removes nothing. Deliver walks a copy of the list, so a handler removed during
    // a delivery can still be called in that round.
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id.value; });
}

std::size_t FirebaseClient::handlerCount() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
}

void FirebaseClient::SetDefaults(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(mutex_);
    // The new set replaces the old one completely, and activated values still come before it.
    defaults_.clear();
    for (auto& [key, value] : defaults) defaults_.emplace(key, std::move(value));
}

void FirebaseClient::FetchAsync(std::function<void()> done, engine::Ref<engine::Object> owner) {
    std::lock_guard lock(mutex_);
    // Noted before the owner is moved away. Later an empty Ref alone could mean either that no
    // owner was given or that the owner has gone, and only the second drops the callback.
    const bool owned = static_cast<bool>(owner);
    fetches_.push_back(Fetch{std::move(done), std::move(owner), owned});
    // The status turns to Pending with the request, although the fetch itself starts in the next
    // Deliver.
    info_.lastFetchStatus = FetchStatus::Pending;
}

FetchInfo FirebaseClient::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

bool FirebaseClient::ActivateFetched() {
    std::lock_guard lock(mutex_);
    // Each fetched set can be activated once: the first call returns true, the next false until
    // another fetch succeeds. The active set is replaced as a whole, so a key absent from the new
    // set falls back to its default.
    if (!fetchedNew_) return false;
    active_ = fetched_;
    fetchedNew_ = false;
    return true;
}

std::string FirebaseClient::GetString(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const auto found = active_.find(key); found != active_.end()) return found->second;
    if (const auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return {};
}

bool FirebaseClient::GetBool(std::string_view key) const {
    // GetString takes mutex_ itself, so it is not held here. "TRUE" and "On" give true; "2", a
    // missing key or a value with spaces around it gives false.
    std::string value = GetString(key);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    return value == "true" || value == "1" || value == "yes" || value == "on";
}

void FirebaseClient::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    dependencyStatus_ = status;
}

void FirebaseClient::ReceiveToken(std::string token) {
    std::lock_guard lock(mutex_);
    received_.emplace_back(true, std::move(token));
}

void FirebaseClient::ReceiveMessage(std::string message) {
    std::lock_guard lock(mutex_);
    received_.emplace_back(false, std::move(message));
}

std::uint64_t FirebaseClient::eventsPosted() const {
    std::lock_guard lock(mutex_);
    return eventsPosted_;
}

void FirebaseClient::Deliver() {
    std::vector<std::pair<std::string, EventParameters>> events;
    std::vector<Fetch> fetches;
    std::vector<std::pair<bool, std::string>> received;
    std::vector<Handler> handlers;
    {
        // Swapping under a single lock keeps the hold short. Whatever a callback adds during this
        // round, such as a new event, lands in the emptied queues and waits for the next Deliver.
        std::lock_guard lock(mutex_);
        if (events_.empty() && fetches_.empty() && received_.empty()) return;
        events.swap(events_);
        fetches.swap(fetches_);
        received.swap(received_);
        if (!received.empty()) handlers = handlers_;
    }
    const auto& url = settings_.Get("analyticsUrl");
    for (auto& [name, parameters] : events) {
        nlohmann::json event{{"name", name}, {"parameters", nlohmann::json::object()}};
        for (const auto& [key, value] : parameters) event["parameters"][key] = value;
        event["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(SystemClock::now().time_since_epoch()).count();
        if (url.empty()) {
            engine::LogMessage("Analytics event: {}", engine::DumpJson(event));
            continue;
        }
        // The name is copied into the callback because the local event list is gone once Deliver
        // returns.
        web_.Send(engine::WebRequest::PostJson(url, engine::DumpJson(event)), [name = name](const engine::WebResult& result) {
            if (!result.ok()) engine::LogWarning("Analytics event {} was not posted: {}", name, result.error);
        });
        // The lock covers only the counter, which other threads may read; sending happens outside
        // it.
        std::lock_guard lock(mutex_);
        ++eventsPosted_;
    }
    for (auto& fetch : fetches) StartFetch(std::move(fetch));
    // Tokens and messages go out in the order they arrived, each to the handlers of its own kind
    // in the order these were added.
    for (const auto& [token, text] : received)
        for (const auto& handler : handlers)
            if (handler.token == token && handler.handle) handler.handle(text);
}

void FirebaseClient::StartFetch(Fetch fetch) {
    const auto& url = settings_.Get("remoteConfigUrl");
    // The result is written before the callback runs, so a callback that reads info() sees the
    // final status. The lock ends in between, because info() and ActivateFetched take it again.
    const auto finish = [this](const Fetch& f, FetchStatus status, FetchFailureReason reason) {
        {
            std::lock_guard lock(mutex_);
            info_.lastFetchStatus = status;
            info_.lastFetchFailureReason = reason;
        }
        FinishFetch(f);
    };
    if (url.empty()) {
        engine::LogMessage("Remote config: remoteConfigUrl is empty; the defaults stay");
        // Ends as a success without storing new values. The reason passed with Success has no
        // meaning, so readers must look at the status first.
        finish(fetch, FetchStatus::Success, FetchFailureReason::Error);
        return;
    }
    {
        std::unique_lock lock(mutex_);
        // Until the time set by an earlier 429 answer has passed, the fetch is refused here and no
        // request goes out.
        if (SystemClock::now() < info_.throttledEndTime) {
            // finish locks the same mutex, so it must be released first.
            lock.unlock();
            finish(fetch, FetchStatus::Failure, FetchFailureReason::Throttled);
            return;
        }
    }
    auto request = engine::WebRequest::Get(url);
    request.awaited = true;  // the start-up goes on when the fetch has ended
    // The callback uses this client when the answer arrives, so the client must still exist then.
    // The fetch is moved in to keep its callback and owner until that moment.
    web_.Send(std::move(request), [this, fetch = std::move(fetch), finish](const engine::WebResult& result) {
        if (result.status == 429) {
            // Only a Retry-After header that yields a time starts throttling; without one the
            // answer goes on to the checks below.
            if (const auto until = engine::RetryAfterEnd(result.Header("retry-after"), SystemClock::now())) {
                {
                    std::lock_guard lock(mutex_);
                    info_.throttledEndTime = *until;
                }
                finish(fetch, FetchStatus::Failure, FetchFailureReason::Throttled);
                return;
            }
        }
        if (!result.ok()) {
            engine::LogWarning("Remote config fetch failed: {}", result.error);
            finish(fetch, FetchStatus::Failure, FetchFailureReason::Error);
            return;
        }
        auto values = ParseRemoteConfig(result.body);
        if (!values) {
            finish(fetch, FetchStatus::Failure, FetchFailureReason::Invalid);
            return;
        }
        {
            // Stored before finish, so the callback can call ActivateFetched at once and get true.
            // The failure paths leave an earlier fetched set untouched.
            std::lock_guard lock(mutex_);
            fetched_ = std::move(*values);
            fetchedNew_ = true;
        }
        finish(fetch, FetchStatus::Success, FetchFailureReason::Error);
    });
}

void FirebaseClient::FinishFetch(const Fetch& fetch) {
    // Only the callback is dropped for a vanished owner; the fetch status has already been
    // recorded by then.
    if (fetch.owned && !fetch.owner) {
        engine::LogWarning("Remote config fetch finished after its receiver was gone; dropped");
        return;
    }
    if (fetch.done) fetch.done();
}

}  // namespace services
