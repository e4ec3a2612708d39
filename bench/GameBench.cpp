// A whole game of each build, headless, played by the autoplayer from the menu through six rounds
// to the success screen (letters) or station (numbers) and back. Reports per game: wall time,
// frames, peak memory of the process, and heap allocations per frame while a task waits for
// input. For that last figure the autoplayer is held back when a task waits for a move (letters:
// the first such task of each round; numbers: every task, its timed games included), and the
// game alone is stepped for kIdleFrames (the autoplayer's own looking allocates, the game must
// not).

#include "app/App.h"
#include "app/HeadlessFrontEnd.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Autoplayer.h"
#include "bench/HeapCounter.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "numbers/NumberloopGameManager.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

constexpr int kIdleFrames = 120;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Where the game is measured alone: once per value.
long WaitingPlace(const std::string& build, const app::AutoplayRun& player) {
    if (build == "numbers")
        if (const auto* driver = numbers::NumberloopGameManager::Existing())
            return player.roundsReported() * 100L + driver->currentTaskIndex();
    return player.roundsReported();
}

void WholeGame(benchmark::State& state, const std::string& build) {
    engine::Log::SetEcho(false);
    const auto data = std::filesystem::temp_directory_path() / ("learnapp-bench-game-" + build);
    double frames = 0, idleAllocations = 0, idleFrames = 0, seconds = 0;
    int rounds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        app::Options options;
        options.build = build;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = data;
        const auto start = std::chrono::steady_clock::now();
        app::App app(options, LEARNAPP_CONTENT_DIR);
        app.Start();
        app::HeadlessFrontEnd frontEnd(app.engine());
        std::ostringstream out;
        auto& player = app::StartAutoplay(app.engine(), options, true, out);
        long measured = -1;
        while (frontEnd.Frame() && !app.engine().quitting()) {
            if (player.waitingForInput() && measured != WaitingPlace(build, player)) {
                measured = WaitingPlace(build, player);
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
    state.counters["waiting_frames_per_game"] = idleFrames / games;
    state.counters["allocs_per_waiting_frame"] = idleFrames > 0 ? idleAllocations / idleFrames : -1;
    std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(WholeGame, letters, std::string("letters"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(WholeGame, numbers, std::string("numbers"))->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
