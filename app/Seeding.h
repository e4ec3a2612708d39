#pragma once
// Every random generator of the app, reseeded together from --seed at start-up and by the
// automation driver's `seed` step, so a run can be replayed. The engine's shared generator is
// always part of it; a generator of its own elsewhere (the list helpers, a game's shuffles)
// joins with one registration in a file of app/, the folder that sees every other one:
//
//   const app::SeedRegistration listHelpers("list helpers", [](std::uint64_t seed) { core::ListSeed(seed); });

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct SeedRegistration {
    SeedRegistration(std::string name, std::function<void(std::uint64_t)> reseed);
};

// Seeds the engine's generator and every registered one.
void ReseedAll(engine::Engine& engine, std::uint64_t seed);

// A seed for a run that was given none: the clock and the system's entropy, mixed, so that no
// two starts play the same game.
std::uint64_t FreshSeed();

}  // namespace app
