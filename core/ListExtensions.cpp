/*
 * Keeps one generator in a function-local static, so shuffles, picks and Seed() share its
 * sequence.
 */
#include "core/ListExtensions.h"

#include <chrono>

namespace core {

engine::Random& ListExtensions::rng() {
    static engine::Random generator(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace core
