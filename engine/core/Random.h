// The game's random source: seeded, so headless runs and tests repeat exactly.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    /// A float in [min, max).
    float range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine_); }
    /// An int in [min, max] (both included).
    int range(int min, int max) { return std::uniform_int_distribution<int>(min, max)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace eng
