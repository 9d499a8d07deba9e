/*
 * Compares Random draw by draw with recorded java.util.Random results, then checks seeding, hit()
 * and bounds that are not positive. A fixture line holds a seed, an operation and the expected
 * values in order; drawFor() turns the operation into a function that makes one draw and writes it
 * as text. Floating-point results are written as the hex of their bits, so a match means identical
 * bits and not just the same rounded decimal.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "frame/Random.h"

namespace {

// The hex has no prefix and no leading zeros: 1.0f gives 3f800000 and 0.0f gives 0. memcpy reads
// the bits without breaking the aliasing rules.
std::string floatBits(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    std::ostringstream out;
    out << std::hex << bits;
    return out.str();
}

std::string doubleBits(double d) {
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    std::ostringstream out;
    out << std::hex << bits;
    return out.str();
}

// Takes the whole length in one nextBytes() call and writes two digits per byte, with the 0 put in
// front by hand: 5 becomes 05. The cast to int keeps a byte from being printed as a character.
std::string bytesHex(Random& r, std::size_t length) {
    std::vector<uint8_t> bytes(length);
    r.nextBytes(bytes.data(), bytes.size());
    std::ostringstream out;
    for (uint8_t b : bytes)
        out << std::hex << (b < 16 ? "0" : "") << int(b);
    return out.str();
}

// One draw of an operation of the fixture, written the way the fixture writes it.
std::function<std::string(Random&)> drawFor(const std::string& op) {
    if (op == "nextInt") return [](Random& r) { return std::to_string(r.nextInt()); };
    if (op == "nextLong") return [](Random& r) { return std::to_string(r.nextLong()); };
    if (op == "nextBoolean") return [](Random& r) { return std::string(r.nextBoolean() ? "1" : "0"); };
    if (op == "nextFloat") return [](Random& r) { return floatBits(r.nextFloat()); };
    if (op == "nextDouble") return [](Random& r) { return doubleBits(r.nextDouble()); };
    if (op == "mixed")
        return [](Random& r) {
            // The order of these draws is part of the expected result. Each statement makes one
            // draw, because the operands of a single long + expression may be evaluated in any
            // order.
            std::string s = std::to_string(r.nextInt(10));
            s += std::string(":") + (r.nextBoolean() ? "true" : "false");
            s += ":" + std::to_string(r.nextInt());
            s += ":" + std::to_string(r.nextLong());
            s += ":" + floatBits(r.nextFloat());
            return s;
        };
    int argument = 0;
    // sscanf returns 1 once it has read the number, so "nextInt(10)" gives a bound of 10. The
    // lambda copies argument, which is gone when drawFor() returns.
    if (std::sscanf(op.c_str(), "nextInt(%d)", &argument) == 1)
        return [argument](Random& r) { return std::to_string(r.nextInt(argument)); };
    if (std::sscanf(op.c_str(), "nextBytes(%d)", &argument) == 1)
        return [argument](Random& r) { return bytesHex(r, static_cast<std::size_t>(argument)); };
    // An empty function tells the caller that the operation is unknown.
    return nullptr;
}

TEST(RandomTest, EveryOperationMatchesTheJdkForEverySeed) {
    std::ifstream fixture(BC_FIXTURE_DIR "/java_random.txt");
    ASSERT_TRUE(fixture.good());
    std::string line;
    int checked = 0;
    while (std::getline(fixture, line)) {
        std::istringstream fields(line);
        long long seed = 0;
        std::string op;
        fields >> seed >> op;
        auto draw = drawFor(op);
        ASSERT_TRUE(draw) << "unknown operation in the fixture: " << op;
        // One generator serves the whole line, so its values are successive draws from that seed,
        // and the number in a failure message counts them from 0.
        Random random(seed);
        std::string expected;
        for (int i = 0; fields >> expected; ++i)
            ASSERT_EQ(draw(random), expected) << "seed " << seed << ' ' << op << " #" << i;
        ++checked;
    }
    EXPECT_GT(checked, 100);  // the fixture was read
}

// 2^48 + 5 and 7 * 2^48 + 5 both leave 5 in the low 48 bits, so the three generators must agree.
// One of them starts from 99, so setSeed() also has to replace the former state.
TEST(RandomTest, OnlyTheLow48BitsOfTheSeedCount) {
    Random high((int64_t{1} << 48) + 5);
    Random low(5);
    Random reseeded(99);
    reseeded.setSeed((int64_t{7} << 48) + 5);
    for (int i = 0; i < 20; ++i) {
        const int32_t expected = low.nextInt();
        EXPECT_EQ(high.nextInt(), expected);
        EXPECT_EQ(reseeded.nextInt(), expected);
    }
}

TEST(RandomTest, HitComparesWithTheNextFloat) {
    // Seed 0x5DEECE66D starts from state 0; its first next(24) is 0, so nextFloat() is exactly 0.
    Random zeroFirst(0x5DEECE66DLL);
    // A draw of 0 hits a chance of 0, so the comparison includes equality.
    EXPECT_TRUE(zeroFirst.hit(0.f));
    Random other(42);
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(other.hit(0.f));  // nextFloat() > 0 for these draws
    Random always(7);
    for (int i = 0; i < 1000; ++i)
        EXPECT_TRUE(always.hit(1.f));
}

// Both generators start from seed 3. If a refused bound used up a draw, a would be ahead of b and
// their next values would differ. Each refusal also logs one line, hence the two at the end.
TEST(RandomTest, ANonPositiveBoundGivesZeroAndDrawsNothing) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    Random a(3);
    Random b(3);
    EXPECT_EQ(a.nextInt(0), 0);
    EXPECT_EQ(a.nextInt(-5), 0);
    EXPECT_EQ(a.nextInt(), b.nextInt());
    // The sink refers to the local lines, so it is removed before that vector is destroyed.
    engine::setLogSink(nullptr);
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
