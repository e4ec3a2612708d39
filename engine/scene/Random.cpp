/*
 * Maps generator output onto bounded ranges; a Range call whose max is not above min returns min
 * without drawing, so the stream does not advance.
 */
#include "engine/scene/Random.h"

#include <limits>

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    const double unit = Value();
    return static_cast<float>(min + (max - min) * unit);
}

double Random::Value() {
    // Inclusive at both ends: 53 random bits over 2^53 - 1.
    constexpr std::uint64_t top = (std::uint64_t{1} << 53) - 1;
    // Dropping 11 of the 64 bits leaves 53.
    return static_cast<double>(generator_() >> 11) / static_cast<double>(top);
}

}  // namespace engine
