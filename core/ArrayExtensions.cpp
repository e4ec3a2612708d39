#include "core/ArrayExtensions.h"

#include <chrono>

namespace core {

// Offset from the list helper's seed, so two helpers first used in the same tick still differ.
engine::Random& ArrayExtensions::rng() {
    static engine::Random generator(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^ 0x9E3779B97F4A7C15ull);
    return generator;
}

}  // namespace core
