// The games' own generators, reseeded with the engine's from --seed and the `seed` step.

#include "app/Seeding.h"
#include "core/ArrayExtensions.h"
#include "core/ListExtensions.h"

namespace {

// The two list helpers draw independently of each other, so they get different seeds.
const app::SeedRegistration listHelpers("list helpers", [](std::uint64_t seed) {
    core::ListExtensions::Seed(seed);
    core::ArrayExtensions::Seed(seed ^ 0x9E3779B97F4A7C15ull);
});

}  // namespace
