#pragma once
// A real HTTP server on 127.0.0.1 for the tests that need a network peer (cpp-httplib). Routes
// are added before Start; the server listens on a free port until the object goes.
//
//   LoopbackServer server;
//   server.http.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hi", "text/plain"); });
//   server.Start();
//   engine.web().Send(engine::WebRequest::Get(server.Url("/hello")), ...);

#include "engine/scene/Engine.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace testing_support {

// How long a test waits for something that must come: only a real hang takes this long.
inline constexpr std::chrono::milliseconds kLongestWait = std::chrono::seconds(30);

class LoopbackServer {
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        released = true;
        if (!thread_.joinable()) return;
        // A stop before the listening loop runs would be lost and the loop would never end: the
        // stop waits for the loop, however late its thread starts.
        while (!http.is_running() && !listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http.stop();
        thread_.join();
    }

    // Listens on a free port, or on the one given (a server that comes back where it was).
    void Start(int port = 0) {
        http.set_tcp_nodelay(true);  // answers go out at once, not after the client's delayed ack
        // The socket listens from here on: connections queue until the thread accepts them.
        if (port == 0) port_ = http.bind_to_any_port("127.0.0.1");
        else port_ = http.bind_to_port("127.0.0.1", port) ? port : -1;
        thread_ = std::thread([this] {
            http.listen_after_bind();
            listenEnded_ = true;
        });
    }
    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // For handlers that stall: waits until the test releases them or the time is up.
    void Stall(std::chrono::milliseconds longest) const {
        const auto end = std::chrono::steady_clock::now() + longest;
        while (!released && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    httplib::Server http;
    std::atomic<bool> released{false};

private:
    int port_ = 0;
    std::atomic<bool> listenEnded_{false};
    std::thread thread_;
};

// Steps frames, with a short real pause between them, until the condition holds or the wall
// clock passes the limit. Returns whether it held. The limit is far beyond any answer on a
// loaded machine: only a hang reaches it.
template <typename Step, typename Condition>
bool StepUntil(Step&& step, Condition&& condition, std::chrono::milliseconds limit = kLongestWait) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        step();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace testing_support
