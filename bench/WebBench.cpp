// The main thread's cost of web requests: one frame with nothing in flight, one with 50
// requests waiting on a stalled loopback server, and 1,000 form posts to a loopback server
// from first send to last callback. Reports time and heap allocations per frame.

#include "bench/HeapCounter.h"
#include "engine/io/Log.h"
#include "engine/net/Web.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// A loopback server whose "/stall" answers only once released and "/post" at once.
class Server {
public:
    Server() {
        http.Get("/stall", [this](const httplib::Request&, httplib::Response& r) {
            while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            r.set_content("late", "text/plain");
        });
        http.Post("/post", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
        http.new_task_queue = [] { return new httplib::ThreadPool(64); };
        http.set_tcp_nodelay(true);  // answers go out at once, not after the client's delayed ack
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // or stop is lost
    }
    ~Server() {
        released = true;
        http.stop();
        thread.join();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server http;
    std::atomic<bool> released{false};
    int port = 0;
    std::thread thread;
};

engine::EngineConfig Config(const char* name) {
    engine::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / name;
    return config;
}

void Frames(benchmark::State& state, engine::Engine& e) {
    for (int i = 0; i < 120; ++i) e.Step(1.0 / 60.0);  // warm up
    const auto before = bench::HeapAllocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        e.Step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::HeapAllocations() - before) / double(frames);
}

void WebFrameIdle(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e(Config("learnapp-bench-web-idle"));
    Frames(state, e);
}

void WebFrameWith50InFlight(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Server server;
    {
        engine::Engine e(Config("learnapp-bench-web-50"));
        for (int i = 0; i < 50; ++i) e.web().Send(engine::WebRequest::Get(server.Url("/stall")), [](const engine::WebResult&) {});
        Frames(state, e);
        state.counters["in_flight"] = double(e.web().inFlight());
    }
}

void ThousandFormPosts(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Server server;
    engine::Engine e(Config("learnapp-bench-web-posts"));
    const engine::FormFields fields{{"task", "CompareTask"}, {"action", "Finished"}, {"label", "success"}};
    for (auto _ : state) {
        int done = 0, failed = 0;
        for (int i = 0; i < 1000; ++i)
            e.web().Send(engine::WebRequest::PostForm(server.Url("/post"), fields), [&](const engine::WebResult& r) {
                ++done;
                failed += !r.ok();
            });
        while (done < 1000) {
            e.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (failed) state.SkipWithError("some posts failed");
    }
}

}  // namespace

BENCHMARK(WebFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(WebFrameWith50InFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThousandFormPosts)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
