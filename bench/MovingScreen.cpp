#include "bench/MovingScreen.h"

#include "bench/HeapCounter.h"
#include "core/BackgroundMover.h"
#include "engine/scene/Engine.h"

namespace bench {

void MeasureMovingScreen(benchmark::State& state, engine::Engine& e, const std::function<void()>& igniteFireworks) {
    auto* mover = e.FindObjectOfType<core::BackgroundMover>();
    if (!mover) {
        state.SkipWithError("the game screen has no scenery mover");
        return;
    }
    // A move lasts a second; each one starts (with its fireworks) outside the measured frames.
    auto startMove = [&] {
        mover->ResetPositions();
        mover->StartMove([] {}, false);
        igniteFireworks();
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
        const auto before = HeapAllocations();
        e.Step(1.0 / 60.0);
        allocations += HeapAllocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}

}  // namespace bench
