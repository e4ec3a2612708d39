#pragma once
// The network worker thread behind engine::Web: one libcurl multi handle runs every transfer
// side by side, at most kMostPerHost to one server and kMostAtOnce in all; the others wait
// here, in the order they came, and their time-out starts only when they are sent. The main
// thread submits and cancels by id, collects what has finished and may wait until nothing
// runs; nothing else is shared between the threads, and all of it is behind one mutex.

#include "engine/net/Web.h"
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class WebWorker {
public:
    using Finished = std::pair<std::uint64_t, WebResult>;
    static constexpr int kMostPerHost = 8;
    static constexpr int kMostAtOnce = 32;

    explicit WebWorker(WebLimits limits);
    // Stops every transfer and joins the thread.
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void Submit(std::uint64_t id, WebRequest request);
    void Cancel(std::uint64_t id);
    // Appends what has finished since the last call to `out`; without a lock when nothing has.
    void TakeFinished(std::vector<Finished>& out);
    // Waits until every awaited request submitted so far has finished or been cancelled, at
    // most until the deadline; whether it came to that.
    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

private:
    struct Transfer;
    void Run();

    const WebLimits limits_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::pair<std::uint64_t, WebRequest>> submitted_;
    std::vector<std::uint64_t> cancelled_;
    std::vector<Finished> finished_;
    std::size_t unfinished_ = 0;  // awaited ones submitted, neither finished nor cancelled
    std::condition_variable idle_;
    std::atomic<bool> anyFinished_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace engine
