/*
 * Keeps one list of named reseeding functions and passes the same seed to the engine's generator
 * and to each of them. SeedRegistration objects fill the list as they are constructed; ReseedAll
 * walks it in that order.
 */
#include "app/Seeding.h"

#include "engine/scene/Engine.h"

#include <chrono>
#include <random>
#include <vector>

namespace app {
namespace {

struct Generator {
    std::string name;
    std::function<void(std::uint64_t)> reseed;
};

// Registrations run during static initialisation, in any order across files.
std::vector<Generator>& Generators() {
    // Built on first use, so a registration running before this file's own statics still finds a
    // live list.
    static std::vector<Generator> generators;
    return generators;
}

}  // namespace

SeedRegistration::SeedRegistration(std::string name, std::function<void(std::uint64_t)> reseed) {
    Generators().push_back({std::move(name), std::move(reseed)});
}

void ReseedAll(engine::Engine& engine, std::uint64_t seed) {
    engine.random().Seed(seed);
    for (const auto& generator : Generators()) generator.reseed(seed);
}

std::uint64_t FreshSeed() {
    std::random_device entropy;
    // One draw fills the upper 32 bits, the other the lower. The multiplications below wrap modulo
    // 2^64, as unsigned arithmetic does.
    std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    seed ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    seed ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) << 17;
    // splitmix64's finaliser: nearby clock values give unrelated seeds.
    seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    seed = (seed ^ (seed >> 27)) * 0x94d049bb133111ebULL;
    return seed ^ (seed >> 31);
}

}  // namespace app
