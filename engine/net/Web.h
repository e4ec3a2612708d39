#pragma once
// The engine's web requests: engine.web(). Requests go to one worker thread (libcurl's multi
// interface), started by the first request, so a run that sends nothing has no thread and
// makes no connection. Finished requests wait until the engine's next frame begins; Deliver
// then hands each result to its callback on the main thread, in the order they finished.
//
// Every request keeps to WebLimits: http and https only (also after a redirect, at most
// three), certificates verified, a connect and a whole-request time-out, a cap on the answer's
// size, no cookies. A request without an address, or to another scheme, fails without
// leaving the machine. The engine's end cancels what still runs: no callback after it.

#include "engine/net/PendingCallbacks.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/FrameDeliverer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Settings;
class WebWorker;

struct WebLimits {
    double connectTimeout = 5;   // seconds to reach the server
    double timeout = 10;         // seconds for the whole request, redirects included
    std::size_t maxTextBytes = std::size_t{1} << 20;
    std::size_t maxPictureBytes = std::size_t{8} << 20;
    int maxRedirects = 3;

    // The defaults, lowered by the settings "webConnectTimeout" and "webTimeout" (seconds);
    // a setting above the default or not above zero is logged and left out.
    static WebLimits From(const Settings& settings);
};

class Web final : public FrameDeliverer {
public:
    using Callback = std::function<void(const WebResult&)>;

    explicit Web(const Settings& settings);
    ~Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    // Sends the request; `done` runs on the main thread once it has finished, whatever the
    // outcome. With an owner, a result that arrives after the owner was destroyed is dropped
    // with one log line.
    WebTicket Send(WebRequest request, Callback done, Object* owner = nullptr);
    // The request is abandoned; its callback will not run.
    void Cancel(WebTicket ticket);

    // Runs the callbacks of the requests finished so far. Called by the engine as each frame
    // begins; a frame with nothing finished costs a check and allocates nothing.
    void Deliver() override;
    // Waits until every awaited request sent so far has an outcome (each is bounded by its
    // time-out), at most until the deadline; whether it came to that. The headless front end waits so
    // before each frame, so answers arrive by frames, not by the machine's load.
    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

    std::size_t inFlight() const { return pending_.size(); }
    // Requests that left for the worker since the engine started (none without an address).
    std::uint64_t sent() const { return sent_; }
    const WebLimits& limits() const { return limits_; }

private:
    struct Refused {
        std::uint64_t id = 0;
        std::string error;
    };

    const Settings& settings_;
    WebLimits limits_;
    bool limitsRead_ = false;
    std::unique_ptr<WebWorker> worker_;
    PendingCallbacks<WebResult> pending_;
    std::vector<Refused> refused_;  // failed before leaving: delivered as the next frame begins
    std::vector<std::pair<std::uint64_t, WebResult>> finished_;
    std::uint64_t sent_ = 0;
};

}  // namespace engine
