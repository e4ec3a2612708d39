/*
 * Exercises name lookup and echo probing against the local machine. Requests start either from a
 * routine on a component or directly on the world's network, and their results land in optionals
 * that stay empty until an answer arrives. StepUntil keeps running frames until such an optional
 * is filled, so nothing may be checked before it returns true. The network's lookup and echo
 * counters show whether a request really went out or was turned down first.
 */
#include "engine/net/Network.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

using engine::Component;
using engine::EchoProbe;
using engine::EchoResult;
using engine::HostAddresses;
using engine::HostLookup;
using engine::Routine;
using testing_support::LoopbackServer;
using testing_support::StepUntil;
using testing_support::TestWorld;

namespace {

// Looks a name up, then sends the echo to the last IPv4 address found, as a splash screen does.
class Prober : public Component {
public:
    std::optional<HostAddresses> found;
    std::optional<EchoResult> echo;
    Routine Probe(std::string host, int port) {
        found = co_await HostLookup(std::move(host));
        // Runs even after a failed lookup: with no IPv4 address found, the probe still completes,
        // with a negative time. That is why the tests wait for echo alone and may then read found
        // without checking it.
        echo = co_await EchoProbe(found->LastIPv4(), port);
    }
};

// A loopback port that refuses connections: bound but not listening.
int BoundPort(int& socketOut) {
    // The port is left at zero, so bind picks a free one and getsockname reads back which. The
    // caller owns the socket and must keep it open while the port is in use, then close it.
    socketOut = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socketOut, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socketOut, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

TEST(HostLookup, ARoutineFindsTheNameAndEchoesTheServer) {
    LoopbackServer server;
    server.Start();
    TestWorld world;
    auto& prober = world->CreateObject("splash").AddComponent<Prober>();
    world.Frame();
    prober.StartCoroutine(prober.Probe("localhost", server.port()));
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return prober.echo.has_value(); }));
    EXPECT_TRUE(prober.found->ok()) << prober.found->error;
    EXPECT_EQ(prober.found->LastIPv4(), "127.0.0.1");
    EXPECT_GE(prober.echo->time, 0);
    EXPECT_EQ(world->network().lookups(), 1u);
    EXPECT_EQ(world->network().echoes(), 1u);
}

TEST(HostLookup, AnEmptyNameFailsWithoutAskingTheResolver) {
    TestWorld world;
    auto& prober = world->CreateObject("splash").AddComponent<Prober>();
    world.Frame();
    prober.StartCoroutine(prober.Probe("", 443));
    ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return prober.echo.has_value(); }));
    EXPECT_FALSE(prober.found->ok());
    EXPECT_LT(prober.echo->time, 0);
    EXPECT_EQ(world->network().lookups(), 0u);
    // Both steps ended with a failure result, yet neither counter moved, so no request was started
    // for them.
    EXPECT_EQ(world->network().echoes(), 0u);
}

TEST(HostLookup, TheLastIPv4AddressIsTaken) {
    struct Case {
        std::vector<std::string> addresses;
        std::string last;
    };
    for (const auto& c : std::vector<Case>{{{"::1", "10.0.0.1", "10.0.0.2", "fe80::1"}, "10.0.0.2"},
                                           {{"::1", "fe80::1"}, ""},
                                           {{}, ""},
                                           {{"192.168.1.9"}, "192.168.1.9"}})
        EXPECT_EQ((HostAddresses{{}, c.addresses}).LastIPv4(), c.last) << c.last;
}

TEST(EchoProbe, ARefusedOrUnreadableAddressIsNoAnswer) {
    int bound = -1;
    const int port = BoundPort(bound);
    TestWorld world;
    for (const std::string address : {"127.0.0.1", "not-an-address"}) {
        std::optional<EchoResult> echo;
        world->network().Echo(address, port, [&](const EchoResult& r) { echo = r; });
        ASSERT_TRUE(StepUntil([&] { world.Frame(); }, [&] { return echo.has_value(); })) << address;
        // Where the system allows unprivileged ICMP, loopback answers the echo itself.
        if (address != "127.0.0.1") {
            EXPECT_LT(echo->time, 0) << address;
        }
    }
    ::close(bound);
}

TEST(EchoProbe, NoCallbackAfterTheEngineEnds) {
    LoopbackServer server;
    server.Start();
    bool called = false;
    {
        TestWorld world;
        // No frame runs between these requests and the end of the block, so both are still
        // undelivered when the world is destroyed. The flag is declared outside the block so that
        // it outlives the world and can be checked afterwards.
        world->network().Echo("127.0.0.1", server.port(), [&](const EchoResult&) { called = true; });
        world->network().Resolve("localhost", [&](const HostAddresses&) { called = true; });
    }
    EXPECT_FALSE(called);
}

}  // namespace
