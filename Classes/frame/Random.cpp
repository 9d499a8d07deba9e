/*
 * Every draw goes through next(), which advances the one state word, so two generators stay in
 * step only while they make the same calls in the same order. The wider draws are put together
 * from several steps, and the bounded nextInt may take a varying number of them.
 */
#include "frame/Random.h"

#include "engine/base/Log.h"

namespace {
constexpr uint64_t MULTIPLIER = 0x5DEECE66Dull;
constexpr uint64_t ADDEND = 0xBull;
constexpr uint64_t MASK = (1ull << 48) - 1;
}  // namespace

void Random::setSeed(int64_t seed) {
    m_state = (static_cast<uint64_t>(seed) ^ MULTIPLIER) & MASK;
}

int32_t Random::next(int bits) {
    // The 64-bit product may wrap, which is harmless: the mask keeps only the low 48 bits, and
    // those are unaffected.
    m_state = (m_state * MULTIPLIER + ADDEND) & MASK;
    return static_cast<int32_t>(static_cast<uint32_t>(m_state >> (48 - bits)));
}

int32_t Random::nextInt() {
    return next(32);
}

int32_t Random::nextInt(int32_t n) {
    if (n <= 0) {
        engine::log("Random", "nextInt(%d): the bound must be positive", n);
        return 0;
    }
    // For n = 8 this keeps the top 3 of the 31 bits.
    if ((n & -n) == n)  // a power of two: the top bits
        return static_cast<int32_t>((static_cast<int64_t>(n) * next(31)) >> 31);
    int32_t bits = 0;
    int32_t value = 0;
    // With n = 3, 2^31 leaves a remainder of 2, so the draws 2147483646 and 2147483647 are thrown
    // away and 0, 1 and 2 stay equally likely.
    do {
        bits = next(31);
        value = bits % n;
        // Rejects the last, incomplete run of n values: bits - value + (n - 1) overflows 2^31.
    } while (static_cast<int32_t>(static_cast<uint32_t>(bits) - static_cast<uint32_t>(value) +
                                  static_cast<uint32_t>(n - 1)) < 0);
    return value;
}

int64_t Random::nextLong() {
    const uint64_t high = static_cast<uint64_t>(static_cast<int64_t>(next(32))) << 32;
    const uint64_t low = static_cast<uint64_t>(static_cast<int64_t>(next(32)));  // sign-extended, as in Java
    return static_cast<int64_t>(high + low);
}

bool Random::nextBoolean() {
    return next(1) != 0;
}

float Random::nextFloat() {
    return static_cast<float>(next(24)) / static_cast<float>(1 << 24);
}

double Random::nextDouble() {
    const int64_t high = static_cast<int64_t>(next(26)) << 27;
    return static_cast<double>(high + next(27)) * (1.0 / static_cast<double>(1ull << 53));
}

void Random::nextBytes(uint8_t* buffer, std::size_t length) {
    std::size_t i = 0;
    // Bytes left over from the last value are dropped: a length of 5 uses up two draws.
    while (i < length) {
        uint32_t value = static_cast<uint32_t>(nextInt());
        for (int n = 0; n < 4 && i < length; ++n, value >>= 8)
            buffer[i++] = static_cast<uint8_t>(value);
    }
}

bool Random::hit(float p) {
    return p >= nextFloat();
}
