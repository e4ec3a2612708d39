// One frame of the numbers game screen while the train moves to the next task with every
// emitter of the fireworks playing, beside the letters screen's (LettersScreenBench.cpp).
// Reports time per frame and heap allocations per frame.

#include "bench/MovingScreen.h"
#include "content/Registry.h"
#include "core/ListExtensions.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "numbers/NumberloopGameManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void NumbersScreenMoving(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto data = std::filesystem::temp_directory_path() / "learnapp-bench-numbers";
    std::filesystem::remove_all(data);
    engine::Engine e({.contentRoot = LEARNAPP_CONTENT_DIR, .dataDir = data, .seed = 7});
    core::ListExtensions::Seed(7);
    content::Install(e, "numbers");
    e.LoadScreen(0);
    for (int i = 0; i < 3; ++i) e.Step(1.0 / 60.0);
    auto& driver = *numbers::NumberloopGameManager::Instance();
    driver.StartGame(quarn::enums::GameDifficulty::Easy);
    for (int i = 0; i < 120; ++i) e.Step(1.0 / 60.0);
    bench::MeasureMovingScreen(state, e, [&] { driver.IgniteFireworks(); });
}

}  // namespace

BENCHMARK(NumbersScreenMoving)->Unit(benchmark::kMicrosecond);
