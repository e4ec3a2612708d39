// The games' own generators, reseeded with the engine's from --seed and the `seed` step.

#include "app/Seeding.h"
#include "core/ArrayExtensions.h"
#include "core/ListExtensions.h"
#include "ui/gate/CalculatorGate.h"

namespace {

// The two list helpers draw independently of each other, so they get different seeds.
const app::SeedRegistration listHelpers("list helpers", [](std::uint64_t seed) {
    core::ListExtensions::Seed(seed);
    core::ArrayExtensions::Seed(seed ^ 0x9E3779B97F4A7C15ull);
});

// The parental gate's questions come from their own stream, so opening a gate deals the same game.
const app::SeedRegistration parentalGate("parental gate", [](std::uint64_t seed) {
    ui::CalculatorGate::Seed(seed ^ 0xC2B2AE3D27D4EB4Full);
});

}  // namespace
