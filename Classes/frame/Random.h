#pragma once

#include <cstddef>
#include <cstdint>

// The generator of java.util.Random, bit for bit: a 48-bit linear congruential generator
// (multiplier 0x5DEECE66D, addend 11) seeded with the seed XOR the multiplier. A recorded battle
// and its replay draw the same numbers from the same seed, also against the Java side's streams.
class Random {
public:
    explicit Random(int64_t seed = 0) { setSeed(seed); }

    // Only the low 48 bits of the seed count.
    void setSeed(int64_t seed);

    // The top `bits` (1 to 32) bits of the next state.
    int32_t next(int bits);
    int32_t nextInt();
    // Uniform in [0, n) for n > 0; a non-positive n (an error in the caller) gives 0 and draws nothing.
    int32_t nextInt(int32_t n);
    int64_t nextLong();
    bool nextBoolean();
    float nextFloat();
    double nextDouble();
    // Fills the buffer from successive nextInt() values, low byte first, four bytes per value.
    void nextBytes(uint8_t* buffer, std::size_t length);
    // True when p >= nextFloat().
    bool hit(float p);

private:
    uint64_t m_state = 0;  // 48 bits
};
