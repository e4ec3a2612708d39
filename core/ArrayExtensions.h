#pragma once
// Uniform random pick for arrays, with a generator of its own, independent of ListExtensions'
// and of the engine's (seeded from the clock on first use; Seed() replays a run).

#include "engine/io/Log.h"
#include "engine/scene/Random.h"

#include <cstdint>
#include <ranges>

namespace core {

class ArrayExtensions {
public:
    static void Seed(std::uint64_t seed) { rng().Seed(seed); }
    static engine::Random& rng();

    // A uniformly chosen element; an empty array logs one line and gives a default value.
    template <std::ranges::random_access_range Array>
    static std::ranges::range_value_t<Array> GetRandomItem(const Array& array) {
        const auto count = static_cast<int>(std::ranges::size(array));
        if (count == 0) {
            engine::LogError("ArrayExtensions.GetRandomItem: the array is empty");
            return {};
        }
        return std::ranges::begin(array)[rng().Next(count)];
    }
};

}  // namespace core
