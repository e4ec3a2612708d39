#pragma once
// The network worker thread behind engine::Web: one libcurl multi handle runs every transfer
// side by side. The main thread submits and cancels by id and collects what has finished;
// nothing else is shared between the threads, and all of it is behind one mutex.

#include "engine/Web.h"
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class WebWorker {
public:
    using Finished = std::pair<std::uint64_t, WebResult>;

    explicit WebWorker(WebLimits limits);
    // Stops every transfer and joins the thread.
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void Submit(std::uint64_t id, WebRequest request);
    void Cancel(std::uint64_t id);
    // Appends what has finished since the last call to `out`; without a lock when nothing has.
    void TakeFinished(std::vector<Finished>& out);

private:
    struct Transfer;
    void Run();

    const WebLimits limits_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::pair<std::uint64_t, WebRequest>> submitted_;
    std::vector<std::uint64_t> cancelled_;
    std::vector<Finished> finished_;
    std::atomic<bool> anyFinished_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace engine
