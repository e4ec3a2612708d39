#pragma once
// Reachability, host-name look-ups and the echo check: engine.network(). Look-ups and echoes
// run one after another on a worker thread of their own (started by the first one; the main
// thread never waits for the resolver); their results come back at the start of a frame,
// next to the web results, to a callback or to a routine:
//
//   if (engine.network().Reachability() != NetworkReachability::NotReachable) ...
//   HostAddresses found = co_await HostLookup("links.example.org");
//   EchoResult echo = co_await EchoProbe(found.LastIPv4(), 443);   // echo.time < 0: no answer
//
// An empty host name fails at the next frame without asking the resolver. A look-up and an
// echo give up after the connect time-out of WebLimits (a name server that never answers
// costs that long, not the resolver's own minutes). The engine's end drops what still waits
// and never waits for the resolver.

#include "engine/net/HostProbes.h"
#include "engine/net/PendingCallbacks.h"
#include "engine/net/Web.h"
#include "engine/scene/FrameDeliverer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

class Settings;

class Network final : public FrameDeliverer {
public:
    explicit Network(const Settings& settings) : settings_(settings) {}
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    NetworkReachability Reachability() const { return CurrentReachability(); }
    WebTicket Resolve(std::string host, PendingCallbacks<HostAddresses>::Callback done, Object* owner = nullptr);
    WebTicket Echo(std::string address, int tcpPort, PendingCallbacks<EchoResult>::Callback done, Object* owner = nullptr);
    void Cancel(WebTicket ticket);

    // Called by the engine as each frame begins, with the web results.
    void Deliver() override;
    // Waits until every look-up and echo asked for so far has an outcome (each is bounded by
    // the connect time-out), at most until the deadline; whether it came to that.
    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);

    // Look-ups handed to the resolver, and echoes sent, since the engine started.
    std::uint64_t lookups() const { return lookups_; }
    std::uint64_t echoes() const { return echoes_; }

private:
    struct Job {
        std::uint64_t id = 0;
        bool lookup = true;
        std::string host;
        int port = 0;
    };
    using Outcome = std::variant<HostAddresses, EchoResult>;

    void Submit(Job job);
    void Run();

    const Settings& settings_;
    // Tickets of both kinds come from one sequence: resolutions' ids are odd, echoes' even.
    PendingCallbacks<HostAddresses> resolving_{1, 2};
    PendingCallbacks<EchoResult> echoing_{2, 2};
    std::vector<std::pair<std::uint64_t, Outcome>> refused_;
    std::uint64_t lookups_ = 0;
    std::uint64_t echoes_ = 0;
    double timeout_ = 0;  // of a look-up and of an echo

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;
    std::vector<std::pair<std::uint64_t, Outcome>> finished_;
    std::vector<std::pair<std::uint64_t, Outcome>> taken_;
    std::size_t unfinished_ = 0;  // jobs submitted without an outcome yet
    std::condition_variable idle_;
    std::atomic<bool> anyFinished_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Awaitables with constructors: GCC 12 mangles a braced temporary's strings inside co_await.
struct HostLookup {
    explicit HostLookup(std::string name) : host(std::move(name)) {}
    std::string host;
    struct Awaiter : CallbackAwaiter<HostAddresses> {
        explicit Awaiter(std::string h) : host(std::move(h)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();
        void await_suspend(Routine::Handle h);
        std::string host;
        Network* network = nullptr;
        WebTicket ticket;
    };
    Awaiter operator co_await() && { return Awaiter(std::move(host)); }
};

struct EchoProbe {
    explicit EchoProbe(std::string to, int port = 443) : address(std::move(to)), tcpPort(port) {}
    std::string address;
    int tcpPort;
    struct Awaiter : CallbackAwaiter<EchoResult> {
        Awaiter(std::string a, int p) : address(std::move(a)), port(p) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();
        void await_suspend(Routine::Handle h);
        std::string address;
        int port;
        Network* network = nullptr;
        WebTicket ticket;
    };
    Awaiter operator co_await() && { return Awaiter(std::move(address), tcpPort); }
};

}  // namespace engine
