#include "app/Seeding.h"

#include "engine/Engine.h"

#include <vector>

namespace app {
namespace {

struct Generator {
    std::string name;
    std::function<void(std::uint64_t)> reseed;
};

// Registrations run during static initialisation, in any order across files.
std::vector<Generator>& Generators() {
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

}  // namespace app
