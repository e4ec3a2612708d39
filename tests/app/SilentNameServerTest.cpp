// A name server that never answers. Each check runs in a child process with namespaces of its
// own: its own loopback network, where a UDP socket on 127.0.0.1:53 takes every question and
// answers none, and its own /etc/resolv.conf and /etc/nsswitch.conf naming it, so nothing of
// it reaches the machine's resolver or leaves the machine. Every look-up is bounded by the
// request's time-out, and the end of the engine waits for none of them.

#include "engine/net/Network.h"
#include "engine/net/Web.h"
#include "engine/scene/Engine.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool WriteTo(const char* file, const std::string& text) {
    const int fd = ::open(file, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// In the child: the namespaces, the silent name server and the files naming it. The reason
// when something could not be set up.
std::string EnterSilentNameServerWorld(const std::filesystem::path& folder) {
    const auto uid = ::getuid();
    const auto gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0) return "unshare: " + std::string(std::strerror(errno));
    if (!WriteTo("/proc/self/setgroups", "deny") || !WriteTo("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteTo("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return "the user namespace's maps cannot be written";
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "the mounts cannot be made private";
    const int control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback{};
    std::snprintf(loopback.ifr_name, IFNAMSIZ, "lo");
    if (::ioctl(control, SIOCGIFFLAGS, &loopback) != 0) return "no loopback interface";
    loopback.ifr_flags |= IFF_UP;
    if (::ioctl(control, SIOCSIFFLAGS, &loopback) != 0) return "the loopback interface cannot be brought up";
    // A network besides loopback, for the app's reachability check: a tunnel device whose
    // packets come to a descriptor nobody reads, so nothing leaves the machine. It runs while
    // the descriptor is open, for the child's life.
    const int tunnel = ::open("/dev/net/tun", O_RDWR);
    if (tunnel < 0) return "/dev/net/tun cannot be opened: " + std::string(std::strerror(errno));
    ifreq device{};
    device.ifr_flags = IFF_TUN | IFF_NO_PI;
    std::snprintf(device.ifr_name, IFNAMSIZ, "learnapp0");
    if (::ioctl(tunnel, TUNSETIFF, &device) != 0) return "no tunnel device: " + std::string(std::strerror(errno));
    ifreq address4{};
    std::snprintf(address4.ifr_name, IFNAMSIZ, "learnapp0");
    auto* in = reinterpret_cast<sockaddr_in*>(&address4.ifr_addr);
    in->sin_family = AF_INET;
    ::inet_pton(AF_INET, "10.254.0.1", &in->sin_addr);
    if (::ioctl(control, SIOCSIFADDR, &address4) != 0) return "the tunnel gets no address";
    if (::ioctl(control, SIOCGIFFLAGS, &device) != 0) return "the tunnel has no flags";
    device.ifr_flags |= IFF_UP;
    if (::ioctl(control, SIOCSIFFLAGS, &device) != 0) return "the tunnel cannot be brought up";
    ::close(control);
    // Bound and never read: questions queue here and no answer (nor a refusal) ever comes.
    const int silent = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "port 53 cannot be bound";
    std::ofstream(folder / "resolv.conf") << "nameserver 127.0.0.1\noptions timeout:30 attempts:5\n";
    std::ofstream(folder / "nsswitch.conf") << "hosts: files dns\n";
    for (const char* name : {"resolv.conf", "nsswitch.conf"}) {
        const auto own = folder / name;
        const auto system = std::filesystem::path("/etc") / name;
        if (::mount(own.c_str(), system.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return "cannot mount over " + system.string() + ": " + std::strerror(errno);
    }
    return {};
}

// Runs `body` in such a child; its exit code, or none when it ran past the limit.
std::optional<int> InSilentNameServerWorld(const std::filesystem::path& folder, const std::function<int()>& body,
                                           std::chrono::milliseconds limit) {
    testing_support::ProgramRun run;
    run.started = Clock::now();
    run.pid = ::fork();
    if (run.pid == 0) {
        if (const auto problem = EnterSilentNameServerWorld(folder); !problem.empty()) {
            std::fprintf(stderr, "silent name server: %s\n", problem.c_str());
            ::_exit(90);
        }
        ::_exit(body());
    }
    return testing_support::WaitFor(run, limit);
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The numbers build starts with a look-up of the link server; its menu then asks the content
// server for the ads feed. Neither name is ever answered, and the run still ends on time.
TEST(SilentNameServer, TheProgramRunsThroughAndEndsWithinTheTimeOuts) {
    testing_support::TempDir dir;
    std::ofstream(dir / "settings.json") << R"({"linkServerUrl": "http://links.example.org/go",
        "contentServer": "http://content.example.org", "appId": "numberloop",
        "webConnectTimeout": "2", "webTimeout": "3"})";
    const auto started = Clock::now();
    const auto code = InSilentNameServerWorld(
        dir.path(),
        [&] {
            const std::string program = LEARNAPP_PROGRAM;
            const std::string data = (dir / "data").string(), settings = (dir / "settings.json").string(),
                              log = (dir / "log").string();
            const char* argv[] = {program.c_str(), "numbers", "--headless", "--frames", "30", "--seed", "2",
                                  "--data-dir", data.c_str(), "--settings", settings.c_str(), "--log", log.c_str(),
                                  nullptr};
            ::execv(argv[0], const_cast<char* const*>(argv));
            return 91;
        },
        60s);
    const auto seconds = std::chrono::duration<double>(Clock::now() - started).count();
    ASSERT_TRUE(code.has_value()) << "the run hung; its log:\n" << Read(dir / "log");
    ASSERT_EQ(*code, 0) << Read(dir / "log");
    // Two look-ups of at most 2 s each, and a little for the frames.
    EXPECT_LT(seconds, 12) << Read(dir / "log");
    const auto log = Read(dir / "log");
    EXPECT_NE(log.find("the link server's name was not found: Host name links.example.org not found: no answer from "
                       "the name server within 2 seconds"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("the ad feed dynamic_en.ads could not be fetched: "), std::string::npos) << log;
}

// Look-ups and a request wait for the name server as the engine ends: it ends at once, the
// data folder free first. Look-ups given up pile up no threads: past a few, more fail at once.
TEST(SilentNameServer, TheEngineEndsWithinASecondAndUnansweredLookUpsAreCapped) {
    testing_support::TempDir dir;
    const auto code = InSilentNameServerWorld(
        dir.path(),
        [&] {
            engine::EngineConfig config;
            config.dataDir = dir / "data";
            config.settings.Set("webConnectTimeout", "1");
            auto world = std::make_unique<engine::Engine>(config);
            std::vector<engine::HostAddresses> found;
            for (int i = 0; i < engine::kMostUnansweredLookUps + 1; ++i)
                world->network().Resolve("links" + std::to_string(i) + ".example.org",
                                         [&](const engine::HostAddresses& a) { found.push_back(a); });
            const auto lookUpsEnd = Clock::now() + 20s;
            while (found.size() < std::size_t(engine::kMostUnansweredLookUps) + 1 && Clock::now() < lookUpsEnd) {
                world->Step(1.0 / 60);
                std::this_thread::sleep_for(10ms);
            }
            if (found.size() != std::size_t(engine::kMostUnansweredLookUps) + 1) return 10;
            for (int i = 0; i < engine::kMostUnansweredLookUps; ++i)
                if (found[i].error.find("no answer from the name server within 1 seconds") == std::string::npos) {
                    std::fprintf(stderr, "look-up %d: %s\n", i, found[i].error.c_str());
                    return 11;
                }
            if (found.back().error.find("has not answered earlier look-ups") == std::string::npos) {
                std::fprintf(stderr, "the last look-up: %s\n", found.back().error.c_str());
                return 12;
            }
            // Now the end, with a request and a look-up waiting for the name server.
            world->network().Resolve("links.example.org", [](const engine::HostAddresses&) {});
            world->web().Send(engine::WebRequest::Get("http://content.example.org/x"), [](const engine::WebResult&) {});
            for (int i = 0; i < 20; ++i) {
                world->Step(1.0 / 60);
                std::this_thread::sleep_for(10ms);
            }
            const auto ending = Clock::now();
            world.reset();
            const auto took = std::chrono::duration<double>(Clock::now() - ending).count();
            if (took > 1.2) {
                std::fprintf(stderr, "the engine took %.2f s to end\n", took);
                return 13;
            }
            return 0;
        },
        60s);
    ASSERT_TRUE(code.has_value()) << "the engine's end hung";
    EXPECT_EQ(*code, 0);
}

}  // namespace
