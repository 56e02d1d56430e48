#pragma once
// The engine's one random generator (xoshiro256**, seeded by splitmix64). Results are the same on
// every platform for the same seed, unlike the standard library's distributions.
#include <cstdint>

namespace zs {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    /// Uniform in [0, 1].
    float Value();

  private:
    uint64_t s_[4];
};

}  // namespace zs
