// One frame of the letters game screen while the train moves to the next task with every
// emitter of the fireworks playing. Reports time per frame and heap allocations per frame.

#include "bench/HeapCounter.h"
#include "content/Registry.h"
#include "core/BackgroundMover.h"
#include "core/ListExtensions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "letters/GameManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void LettersScreenMoving(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto data = std::filesystem::temp_directory_path() / "learnapp-bench-letters";
    std::filesystem::remove_all(data);
    engine::Engine e({.contentRoot = LEARNAPP_CONTENT_DIR, .dataDir = data, .seed = 7});
    core::ListExtensions::Seed(7);
    content::Install(e, "letters");
    e.LoadScreen(0);
    e.Step(1.0 / 60.0);
    auto& driver = *letters::GameManager::Instance();
    driver.StartGame(quarn::enums::GameDifficulty::Easy);
    for (int i = 0; i < 120; ++i) e.Step(1.0 / 60.0);
    auto* mover = e.FindObjectOfType<core::BackgroundMover>();
    if (!mover) {
        state.SkipWithError("the game screen has no scenery mover");
        return;
    }

    // A move lasts a second; each one starts (with its fireworks) outside the measured frames.
    auto startMove = [&] {
        mover->ResetPositions();
        mover->StartMove([] {}, false);
        driver.IgniteFireworks();
        e.Step(1.0 / 60.0);
    };
    startMove();
    for (int i = 0; i < 30; ++i) e.Step(1.0 / 60.0);  // warm up: particles in flight, lists at size

    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (!mover->moving()) {
            state.PauseTiming();
            startMove();
            state.ResumeTiming();
        }
        const auto before = bench::HeapAllocations();
        e.Step(1.0 / 60.0);
        allocations += bench::HeapAllocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}

}  // namespace

BENCHMARK(LettersScreenMoving)->Unit(benchmark::kMicrosecond);
