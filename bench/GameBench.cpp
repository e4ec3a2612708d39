// A whole letters game, headless, played by the autoplayer from the menu through six rounds to
// the success screen and back. Reports per game: wall time, frames, peak memory of the process,
// and heap allocations per frame while a task waits for input. For that last figure the
// autoplayer is held back at the first task of each round that waits for a move, and the game
// alone is stepped for kIdleFrames (the autoplayer's own looking allocates, the game must not).

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Autoplayer.h"
#include "bench/HeapCounter.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <sstream>

namespace {

constexpr int kIdleFrames = 120;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void WholeGame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto data = std::filesystem::temp_directory_path() / "learnapp-bench-game";
    double frames = 0, idleAllocations = 0, idleFrames = 0, seconds = 0;
    int rounds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        app::Options options;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = data;
        const auto start = std::chrono::steady_clock::now();
        app::App app(options, LEARNAPP_CONTENT_DIR);
        app.Start();
        app::HeadlessFrontEnd frontEnd(app.engine());
        std::ostringstream out;
        auto& player = app::StartAutoplay(app.engine(), options, true, out);
        int measuredRound = -1;
        while (frontEnd.Frame() && !app.engine().quitting()) {
            if (player.waitingForInput() && measuredRound != player.roundsReported()) {
                measuredRound = player.roundsReported();
                player.SetEnabled(false);
                const auto before = bench::HeapAllocations();
                for (int i = 0; i < kIdleFrames; ++i) frontEnd.Frame();
                idleAllocations += static_cast<double>(bench::HeapAllocations() - before);
                idleFrames += kIdleFrames;
                player.SetEnabled(true);
            }
        }
        frames += static_cast<double>(app.engine().frameCount());
        rounds += player.roundsReported();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto games = static_cast<double>(state.iterations());
    state.counters["frames_per_game"] = frames / games;
    state.counters["rounds_per_game"] = rounds / games;
    state.counters["wall_s_per_game"] = seconds / games;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["allocs_per_waiting_frame"] = idleFrames > 0 ? idleAllocations / idleFrames : -1;
    std::filesystem::remove_all(data);
}

BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
