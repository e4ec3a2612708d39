/*
 * Asks the system three things about the network: whether an interface is up, which addresses a
 * host name has, and how long a host takes to answer. LookUp and Echo turn their time-out into one
 * deadline on the steady clock and wait in slices of at most 50 ms, checking the caller's stop
 * flag in between. Echo waits on non-blocking sockets; LookUp has to wait for a resolver call that
 * cannot be interrupted, so it runs that on a detached thread and leaves it behind when time is
 * up.
 */
#include "engine/net/HostProbes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Owns one descriptor and closes it on every way out of a function. It cannot be copied, as two
// owners would close the same number twice, and the second close could hit a descriptor opened in
// the meantime. A negative value means that opening failed.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Waits for the events in slices, so a stop is seen soon. False at the time-out or stop.
bool WaitFor(int fd, short events, Clock::time_point end, const std::atomic<bool>& stop) {
    while (!stop.load()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        // With 120 ms left the waits are about 50, 50 and 20 ms. A slice without an event, or one
        // cut short by a signal (EINTR), just goes round again.
        const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 50)));
        // poll also reports errors and hang-ups this way, so true means that there is something to
        // look at, not that it went well; callers check the result themselves.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

int Elapsed(Clock::time_point start) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// -2: the system does not let this program send an ICMP echo.
int IcmpEcho(const in_addr& to, Clock::time_point end, const std::atomic<bool>& stop) {
    // A datagram ICMP socket is the Linux way to ping without root rights, open to the groups the
    // system allows. The kernel fills in the identifier and checksum and passes on only replies
    // that belong to this socket, which is why the request leaves both at zero.
    Socket s(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP));
    if (!s) return -2;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr = to;
    icmphdr request{};
    request.type = ICMP_ECHO;
    request.un.echo.sequence = htons(1);
    const auto start = Clock::now();
    // A failed send is -1, not -2, so Echo takes it as the answer and does not go on to TCP.
    if (::sendto(s.fd(), &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0)
        return -1;
    while (WaitFor(s.fd(), POLLIN, end, stop)) {
        icmphdr reply{};
        // Only the header is read; the rest of the datagram is dropped. Anything that is not an
        // echo reply is passed over and the wait goes on until the same deadline.
        if (::recv(s.fd(), &reply, sizeof reply, 0) >= static_cast<ssize_t>(sizeof reply) && reply.type == ICMP_ECHOREPLY)
            return Elapsed(start);
    }
    return -1;
}

int TcpEcho(const sockaddr_storage& to, socklen_t length, Clock::time_point end, const std::atomic<bool>& stop) {
    Socket s(::socket(to.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!s) return -1;
    const auto start = Clock::now();
    // Measures the time to set up a connection; no data is sent. On a non-blocking socket connect
    // normally returns at once with EINPROGRESS and the outcome follows later, but it may also
    // succeed right away.
    if (::connect(s.fd(), reinterpret_cast<const sockaddr*>(&to), length) == 0) return Elapsed(start);
    if (errno != EINPROGRESS || !WaitFor(s.fd(), POLLOUT, end, stop)) return -1;
    int error = 0;
    socklen_t size = sizeof error;
    // The socket turns writable when the attempt ends, whether it worked or not, and SO_ERROR
    // tells which. A refused connection therefore gives -1.
    if (::getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return -1;
    return Elapsed(start);
}

}  // namespace

std::string HostAddresses::LastIPv4() const {
    for (auto it = addresses.rbegin(); it != addresses.rend(); ++it) {
        in_addr parsed{};
        if (::inet_pton(AF_INET, it->c_str(), &parsed) == 1) return *it;
    }
    return {};
}

NetworkReachability CurrentReachability() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool any = false;
    for (const ifaddrs* i = list; i && !any; i = i->ifa_next) {
        // An interface counts when it is up, running and not the loopback, and when it has an IPv4
        // or IPv6 address. Nothing is sent, so this says that there is a local connection, not
        // that any host answers.
        const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
        // ifa_addr is null for an interface without an address, so it is tested before its family
        // is read.
        any = up && i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    }
    ::freeifaddrs(list);
    return any ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

namespace {

// The resolver's blocking answer.
HostAddresses AskResolver(const std::string& host) {
    HostAddresses found;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type getaddrinfo would list each address once for every type it knows.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), nullptr, &hints, &list); error != 0) {
        found.error = std::string("Host name ") + host + " not found: " + ::gai_strerror(error);
        return found;
    }
    for (const addrinfo* a = list; a; a = a->ai_next) {
        char text[NI_MAXHOST];
        // NI_NUMERICHOST asks for the address as digits and avoids a reverse look-up, which could
        // block again.
        if (::getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) continue;
        // Repeats are dropped while the resolver's order is kept.
        if (std::find(found.addresses.begin(), found.addresses.end(), text) == found.addresses.end())
            found.addresses.emplace_back(text);
    }
    ::freeaddrinfo(list);
    return found;
}

// One look-up between its resolver thread and the one waiting for it.
struct PendingLookUp {
    // Guards the three fields done, givenUp and found, which both threads use.
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    // Set by the waiting side when it leaves, so that the resolver thread knows it was counted in
    // unanswered and must take itself off again.
    bool givenUp = false;
    HostAddresses found;
};

// Resolver threads still asking for a look-up that was given up: process-wide, since they
// outlive the engine that started them.
std::atomic<int> unanswered{0};

}  // namespace

HostAddresses LookUp(const std::string& host, double timeoutSeconds, const std::atomic<bool>& stop) {
    // Each look-up that was given up still holds a thread, so a name server that stays silent
    // would pile them up without this limit.
    if (unanswered.load() >= kMostUnansweredLookUps)
        return HostAddresses{"Host name " + host + " not looked up: the name server has not answered earlier look-ups", {}};
    // Shared because either side may finish last: the thread can still write its answer after
    // LookUp has returned.
    auto pending = std::make_shared<PendingLookUp>();
    try {
        // The host is captured by value, as the caller's string may be gone before a detached
        // thread is done. The resolver is asked before the mutex is taken, so the waiting side can
        // time out meanwhile.
        std::thread([pending, host] {
            auto found = AskResolver(host);
            std::lock_guard lock(pending->mutex);
            pending->found = std::move(found);
            pending->done = true;
            if (pending->givenUp) --unanswered;
            pending->answered.notify_all();
        }).detach();
    } catch (const std::system_error& error) {
        return HostAddresses{"Host name " + host + " not looked up: " + error.what(), {}};
    }
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    // Declared after pending, so on return the mutex is released before the memory it lives in can
    // be.
    std::unique_lock lock(pending->mutex);
    // In slices, so a stop is seen soon.
    while (!pending->done && !stop.load() && Clock::now() < end)
        pending->answered.wait_until(lock, std::min(end, Clock::now() + std::chrono::milliseconds(50)));
    // Checked once more before giving up, so an answer that came in right at the deadline is still
    // used. Once done is set the thread no longer touches found, so it can be moved out.
    if (pending->done) return std::move(pending->found);
    // Flag and count change under the mutex, as does the thread's check. Either the thread is done
    // first and nothing is counted, or it sees givenUp later and takes back exactly this one.
    pending->givenUp = true;
    ++unanswered;
    return HostAddresses{fmt::format("Host name {} not found: no answer from the name server within {} seconds", host,
                                     timeoutSeconds),
                         {}};
}

EchoResult Echo(const std::string& address, int tcpPort, double timeoutSeconds, const std::atomic<bool>& stop) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    sockaddr_storage to{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&to);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&to);
    if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        const int icmp = IcmpEcho(v4->sin_addr, end, stop);
        // Only -2, no ICMP socket, leads on to TCP. A time-out or failed send is returned as it
        // is, without trying the port. The TCP attempt works against the same deadline, so falling
        // back does not lengthen the call.
        if (icmp != -2) return EchoResult{icmp};
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(tcpPort));
        length = sizeof *v4;
    } else if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(tcpPort));
        length = sizeof *v6;
    } else {
        return EchoResult{};  // not a numeric address: nothing to send to
    }
    return EchoResult{TcpEcho(to, length, end, stop)};
}

}  // namespace engine
