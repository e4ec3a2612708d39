#pragma once
// The measured loop of a game screen during moves between tasks (LettersScreenBench.cpp,
// NumbersScreenBench.cpp): each move of the scenery mover starts, with the fireworks the game
// ignites, outside the measured frames; the frames of the move are timed one by one and their
// heap allocations counted ("allocs_per_frame").

#include <benchmark/benchmark.h>

#include <functional>

namespace engine {
class Engine;
}

namespace bench {

void MeasureMovingScreen(benchmark::State& state, engine::Engine& engine, const std::function<void()>& igniteFireworks);

}  // namespace bench
