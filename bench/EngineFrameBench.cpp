// One frame of a busy screen: 2,000 objects, 500 components that update every frame and 100
// routines that wait (seconds, conditions and next frames). Reports time per frame and heap
// allocations per steady frame.

#include "bench/HeapCounter.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

class Spinner : public engine::Component {
public:
    // Scaled by the frame's delta, so the turn is 90 per second whatever the step; a delta of 1/60
    // adds 1.5.
    void Update() override { transform().localRotation += 90.f * engine().deltaTime(); }
};

class Waiter : public engine::Component {
public:
    int woken = 0;
    // Loops without end, so a started routine keeps waiting through warm-up and measurement. Kinds
    // 0 to 99 taken modulo 3 give 34 timed waits, 33 conditions and 33 next-frame waits.
    engine::Routine Wait(int kind) {
        for (;;) {
            switch (kind % 3) {
                case 0: co_await engine::WaitForSeconds(0.25); break;
                case 1: co_await engine::WaitUntil([this] { return engine().frameCount() % 7 == 0; }); break;
                default: co_await engine::NextFrame{}; break;
            }
            ++woken;
        }
    }
};

void BuildBusyScreen(engine::Engine& e) {
    auto& root = e.CreateObject("Canvas");
    // The count starts at 1 for the root canvas.
    int made = 1, updaters = 0, routines = 0;
    // A full group adds 20 objects, itself and 19 items: 99 groups reach 1,981, and the hundredth
    // stops at 18 items to land on 2,000.
    for (int group = 0; made < 2000; ++group) {
        auto& parent = root.AddChild("Group" + std::to_string(group));
        ++made;
        for (int i = 0; i < 19 && made < 2000; ++i, ++made) {
            auto& child = parent.AddChild("Item" + std::to_string(i));
            // The first 500 items spin, the next 100 wait, and the remaining 1,299 carry no added
            // component.
            if (updaters < 500) {
                child.AddComponent<Spinner>();
                ++updaters;
            } else if (routines < 100) {
                auto& waiter = child.AddComponent<Waiter>();
                waiter.StartCoroutine(waiter.Wait(routines));
                ++routines;
            }
        }
    }
}

void EngineFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto data = std::filesystem::temp_directory_path() / "learnapp-bench";
    engine::Engine e({.contentRoot = LEARNAPP_CONTENT_DIR, .dataDir = data});
    BuildBusyScreen(e);
    // Two simulated seconds, long enough for the 0.25 s waits to come round several times before
    // counting starts.
    for (int i = 0; i < 120; ++i) e.Step(1.0 / 60.0);  // warm up: every list at its steady size

    const auto before = bench::HeapAllocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        e.Step(1.0 / 60.0);
        ++frames;
    }
    const auto allocations = bench::HeapAllocations() - before;
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
    // Written by hand, so it must change together with the limit in BuildBusyScreen.
    state.counters["objects"] = 2000;
}

}  // namespace

BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);
