#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's random numbers (particle emission and the like): a seedable stream whose values
// are the same on every platform for the same seed.
class Random {
public:
    static constexpr uint32_t DEFAULT_SEED = 5489u;

    explicit Random(uint32_t seed = DEFAULT_SEED) : m_engine(seed) {}

    // The engine-wide stream; systems that need their own take their seed from it.
    static Random& shared();

    void seed(uint32_t seed) { m_engine.seed(seed); }
    uint32_t next() { return static_cast<uint32_t>(m_engine()); }
    // In [0, 1).
    float nextUnit() { return static_cast<float>(next() >> 8) * (1.f / 16777216.f); }
    // In [-1, 1).
    float nextSigned() { return nextUnit() * 2.f - 1.f; }

private:
    std::mt19937 m_engine;
};

}  // namespace engine
