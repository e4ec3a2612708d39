// One frame of the letters game screen while the train moves to the next task with every
// emitter of the fireworks playing. Reports time per frame and heap allocations per frame.

#include "bench/MovingScreen.h"
#include "content/Registry.h"
#include "core/ListExtensions.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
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
    bench::MeasureMovingScreen(state, e, [&] { driver.IgniteFireworks(); });
}

}  // namespace

BENCHMARK(LettersScreenMoving)->Unit(benchmark::kMicrosecond);
