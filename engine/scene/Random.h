#pragma once
// A seedable pseudo-random generator. The engine has one shared instance; helpers that need a
// stream of their own keep their own, so draws of one never shift another's.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
    void Seed(std::uint64_t seed) { generator_.seed(seed); }

    // An integer in [min, max); equal ends give that value.
    int Range(int min, int max);
    // A real in [min, max], both ends included.
    float Range(float min, float max);
    // An integer in [0, n); n <= 0 gives 0.
    int Next(int n) { return Range(0, n); }
    double Value();  // in [0, 1]

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
