#pragma once
// The blocking probes behind engine::Network, run on its worker thread (never the main one):
// host-name look-up and the echo check. Reachability is a quick look at the interfaces.

#include <atomic>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

struct HostAddresses {
    std::string error;                   // empty when the name was found
    std::vector<std::string> addresses;  // numeric, in the resolver's order, each once
    bool ok() const { return error.empty(); }
    // The last IPv4 address among them, empty when there is none.
    std::string LastIPv4() const;
};

struct EchoResult {
    int time = -1;  // round trip in milliseconds; negative: no answer within the time-out
};

// Any interface up, not loopback, with an address.
NetworkReachability CurrentReachability();

// The system resolver's answer for a host name (IPv4 and IPv6), waited for at most
// `timeoutSeconds` and given up early once `stop` is set. The resolver cannot be interrupted
// (a name server that never answers holds it for minutes): it asks on a thread of its own,
// which is left to end by itself when the wait gives up. While kMostUnansweredLookUps such
// threads still wait, further look-ups fail at once rather than pile up threads.
HostAddresses LookUp(const std::string& host, double timeoutSeconds, const std::atomic<bool>& stop);
inline constexpr int kMostUnansweredLookUps = 4;

// An ICMP echo where the system lets an unprivileged program send one, else a TCP connect to
// the port; at most `timeoutSeconds`, and given up early once `stop` is set. A refused
// connection is no answer.
EchoResult Echo(const std::string& address, int tcpPort, double timeoutSeconds, const std::atomic<bool>& stop);

}  // namespace engine
