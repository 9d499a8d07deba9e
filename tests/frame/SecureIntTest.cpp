/*
 * Checks that SecureInt behaves like a 32-bit signed integer while the word it stores differs from
 * the plain value. Arithmetic, compound, increment and comparison operators are compared with
 * plain results, with the weight on overflow and division, where SecureInt defines what a plain
 * int leaves undefined. Division by zero also writes to the engine log, so the tests that divide
 * by zero replace the process-wide log sink and restore it before they end.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Log.h"
#include "frame/SecureInt.h"

namespace {

TEST(SecureIntTest, KeepsTheValueMaskedAndComparesByValue) {
    const SecureInt sum = SecureInt(5) + SecureInt(7);
    EXPECT_TRUE(sum == 12);
    EXPECT_FALSE(sum != 12);
    EXPECT_TRUE(sum != 13);
    EXPECT_TRUE(sum != SecureInt(11));
    EXPECT_FALSE(sum != SecureInt(12));
    EXPECT_EQ(sum.get(), 12);
    EXPECT_EQ(*sum, 12);
    // The stored word is masked; get() and the * operator give the plain value back.
    EXPECT_NE(sum.stored(), 12);
    // One mask for all: equal values, equal words.
    EXPECT_EQ(SecureInt(12).stored(), sum.stored());
    EXPECT_EQ(SecureInt().get(), 0);

    SecureInt copy = sum;
    // A copy has its own word: changing it leaves the source at 12.
    copy.set(-3);
    EXPECT_EQ(copy.get(), -3);
    EXPECT_EQ(sum.get(), 12);
}

TEST(SecureIntTest, ArithmeticWrapsAroundAndDivisionIsAlwaysDefined) {
    struct Case {
        int a;
        char op;
        int b;
        int expected;
    };
    // Results wrap at 2^32: INT_MAX * 2 = 4294967294 becomes -2, and 65536 * 65536 = 2^32 becomes
    // 0. INT_MIN / -1 and 5 / 0 are undefined for a plain int; here they give INT_MIN and 0.
    const Case cases[] = {
        {INT_MAX, '+', 1, INT_MIN},
        {INT_MIN, '-', 1, INT_MAX},
        {INT_MIN, '+', INT_MIN, 0},
        {INT_MAX, '*', 2, -2},
        {65536, '*', 65536, 0},
        {-7, '*', 3, -21},
        {7, '/', 2, 3},
        {-7, '/', 2, -3},  // toward zero
        {7, '/', -2, -3},
        {INT_MIN, '/', -1, INT_MIN},
        {INT_MIN, '/', 1, INT_MIN},
        {5, '/', 0, 0},
        {100, '-', 250, -150},
    };
    // The 5 / 0 row writes a log line, which this sink swallows.
    engine::setLogSink([](const char*, const std::string&) {});
    for (const Case& c : cases) {
        SecureInt plain(c.a);
        SecureInt result;
        SecureInt compound(c.a);
        // The binary and the compound form take the right side in different types, int for one and
        // SecureInt for the other, so each row covers two overloads.
        switch (c.op) {
            case '+':
                result = plain + c.b;
                compound += SecureInt(c.b);
                break;
            case '-':
                result = plain - SecureInt(c.b);
                compound -= c.b;
                break;
            case '*':
                result = plain * c.b;
                compound *= SecureInt(c.b);
                break;
            case '/':
                result = plain / SecureInt(c.b);
                compound /= c.b;
                break;
        }
        EXPECT_EQ(result.get(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
        EXPECT_EQ(compound.get(), c.expected) << c.a << ' ' << c.op << "= " << c.b;
        EXPECT_EQ(result.stored(), SecureInt(c.expected).stored());
    }
    engine::setLogSink(nullptr);
}

TEST(SecureIntTest, IncrementAndDecrementWrapInPlace) {
    SecureInt top(INT_MAX);
    EXPECT_EQ((++top).get(), INT_MIN);
    EXPECT_EQ((--top).get(), INT_MAX);
    SecureInt zero;
    EXPECT_EQ((--(--zero)).get(), -2);
}

TEST(SecureIntTest, ComparisonsAreSignedOnThePlainValues) {
    const SecureInt minus(-1);
    const SecureInt one(1);
    EXPECT_TRUE(minus < one);
    EXPECT_TRUE(one > minus);
    EXPECT_TRUE(minus <= -1);
    EXPECT_TRUE(minus >= -1);
    EXPECT_FALSE(minus >= 0);
    EXPECT_TRUE(one <= SecureInt(1));
    EXPECT_TRUE(one >= SecureInt(1));
    EXPECT_TRUE(one == SecureInt(1));
    EXPECT_FALSE(one < 1);
    EXPECT_FALSE(one > 1);
    EXPECT_TRUE(SecureInt(INT_MIN) < INT_MAX);
}

TEST(SecureIntTest, DivisionByZeroIsLogged) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it must be removed before the vector goes out of
    // scope.
    engine::setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    SecureInt value(9);
    value /= 0;
    engine::setLogSink(nullptr);
    EXPECT_EQ(value.get(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("by zero"), std::string::npos);
}

}  // namespace
