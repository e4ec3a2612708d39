/*
 * Look-ups and echoes share one queue and one worker thread. Resolve and Echo register the
 * callback, then queue a job through Submit or park a ready failure in refused_; Run works the
 * queue in order, and Deliver hands both kinds of outcome to the callbacks. The mutex guards
 * jobs_, finished_ and unfinished_, but not the callback lists or refused_, so Resolve, Echo,
 * Cancel and Deliver belong on one thread.
 */
#include "engine/net/Network.h"

#include "engine/io/Settings.h"
#include "engine/scene/Engine.h"

namespace engine {

Network::~Network() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could check the flag, miss the notify and sleep on,
        // hanging the join. A running probe watches the same flag.
        stop_.store(true);
    }
    wake_.notify_one();
    thread_.join();
}

WebTicket Network::Resolve(std::string host, PendingCallbacks<HostAddresses>::Callback done, Object* owner) {
    const auto ticket = resolving_.Add(std::move(done), owner, host);
    if (host.empty()) {
        refused_.emplace_back(ticket.value, HostAddresses{"No host name is set for this look-up", {}});
    } else {
        ++lookups_;
        Submit(Job{ticket.value, true, std::move(host), 0});
    }
    return ticket;
}

WebTicket Network::Echo(std::string address, int tcpPort, PendingCallbacks<EchoResult>::Callback done, Object* owner) {
    const auto ticket = echoing_.Add(std::move(done), owner, address);
    if (address.empty()) {
        refused_.emplace_back(ticket.value, EchoResult{});
    } else {
        ++echoes_;
        Submit(Job{ticket.value, false, std::move(address), tcpPort});
    }
    return ticket;
}

void Network::Cancel(WebTicket ticket) {
    // Ids 1, 3, 5 are look-ups and 2, 4, 6 echoes. Only the callback goes: a queued job still
    // runs, and its outcome finds no entry.
    if (ticket.value % 2 == 1)
        resolving_.Remove(ticket);
    else
        echoing_.Remove(ticket);
}

void Network::Submit(Job job) {
    if (!thread_.joinable()) {
        // Written before the thread starts, so Run can read it without the lock.
        timeout_ = WebLimits::From(settings_).connectTimeout;
        thread_ = std::thread([this] { Run(); });
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        ++unfinished_;
    }
    wake_.notify_one();
}

void Network::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_.load() || !jobs_.empty(); });
            if (stop_.load()) return;
            job = std::move(jobs_.front());
            jobs_.erase(jobs_.begin());
        }
        Outcome outcome = job.lookup ? Outcome(LookUp(job.host, timeout_, stop_))
                                     : Outcome(engine::Echo(job.host, job.port, timeout_, stop_));
        // One lock covers outcome and count, so whoever sees unfinished_ at zero finds the
        // outcomes stored.
        std::lock_guard lock(mutex_);
        finished_.emplace_back(job.id, std::move(outcome));
        anyFinished_.store(true, std::memory_order_release);
        if (--unfinished_ == 0) idle_.notify_all();
    }
}

bool Network::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return idle_.wait_until(lock, deadline, [this] { return unfinished_ == 0; });
}

void Network::Deliver() {
    if (resolving_.empty() && echoing_.empty()) return;
    // A callback may call Resolve or Echo and append to refused_; the swap keeps taken_ unchanged
    // while it is walked.
    taken_.swap(refused_);
    if (anyFinished_.load(std::memory_order_acquire)) {
        std::lock_guard lock(mutex_);
        for (auto& finished : finished_) taken_.push_back(std::move(finished));
        finished_.clear();
        anyFinished_.store(false, std::memory_order_release);
    }
    for (const auto& [id, outcome] : taken_) {
        if (const auto* found = std::get_if<HostAddresses>(&outcome))
            resolving_.Complete(id, *found);
        else
            echoing_.Complete(id, std::get<EchoResult>(outcome));
    }
    taken_.clear();
}

HostLookup::Awaiter::~Awaiter() {
    if (network && !done()) network->Cancel(ticket);
}

void HostLookup::Awaiter::await_suspend(Routine::Handle h) {
    network = &detail::EngineOf(h).network();
    ticket = network->Resolve(std::move(host), Filler());
    Wait(h);
}

EchoProbe::Awaiter::~Awaiter() {
    if (network && !done()) network->Cancel(ticket);
}

void EchoProbe::Awaiter::await_suspend(Routine::Handle h) {
    network = &detail::EngineOf(h).network();
    ticket = network->Echo(std::move(address), port, Filler());
    Wait(h);
}

}  // namespace engine
