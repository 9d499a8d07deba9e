#pragma once

#include <cstdint>

// A 32-bit integer that never sits in memory as its plain value: it is stored XOR-masked with one
// process-wide mask. Money-like counters use it.
//
// Arithmetic wraps around modulo 2^32 (INT_MAX + 1 is INT_MIN) and division truncates toward
// zero; INT_MIN / -1 gives INT_MIN. Division by zero gives 0 and logs the mistake instead of
// trapping. Comparisons are on the plain (signed) values.
class SecureInt {
public:
    static int32_t sMagicNumber;
    static void setMagicNumber(int mask) { sMagicNumber = mask; }

    SecureInt() : m_stored(sMagicNumber) {}
    SecureInt(int value) : m_stored(value ^ sMagicNumber) {}

    int get() const { return m_stored ^ sMagicNumber; }
    int operator*() const { return get(); }
    void set(int value) { m_stored = value ^ sMagicNumber; }
    // The masked word as it is kept in memory.
    int32_t stored() const { return m_stored; }

    SecureInt& operator++() {
        set(add(get(), 1));
        return *this;
    }
    SecureInt& operator--() {
        set(subtract(get(), 1));
        return *this;
    }

    SecureInt& operator+=(int v) {
        set(add(get(), v));
        return *this;
    }
    SecureInt& operator-=(int v) {
        set(subtract(get(), v));
        return *this;
    }
    SecureInt& operator*=(int v) {
        set(multiply(get(), v));
        return *this;
    }
    SecureInt& operator/=(int v) {
        set(divide(get(), v));
        return *this;
    }
    SecureInt& operator+=(const SecureInt& v) { return *this += v.get(); }
    SecureInt& operator-=(const SecureInt& v) { return *this -= v.get(); }
    SecureInt& operator*=(const SecureInt& v) { return *this *= v.get(); }
    SecureInt& operator/=(const SecureInt& v) { return *this /= v.get(); }

    SecureInt operator+(int v) const { return SecureInt(add(get(), v)); }
    SecureInt operator-(int v) const { return SecureInt(subtract(get(), v)); }
    SecureInt operator*(int v) const { return SecureInt(multiply(get(), v)); }
    SecureInt operator/(int v) const { return SecureInt(divide(get(), v)); }
    SecureInt operator+(const SecureInt& v) const { return *this + v.get(); }
    SecureInt operator-(const SecureInt& v) const { return *this - v.get(); }
    SecureInt operator*(const SecureInt& v) const { return *this * v.get(); }
    SecureInt operator/(const SecureInt& v) const { return *this / v.get(); }

    bool operator<(int v) const { return get() < v; }
    bool operator>(int v) const { return get() > v; }
    bool operator<=(int v) const { return get() <= v; }
    bool operator>=(int v) const { return get() >= v; }
    bool operator==(int v) const { return get() == v; }
    bool operator<(const SecureInt& v) const { return get() < v.get(); }
    bool operator>(const SecureInt& v) const { return get() > v.get(); }
    bool operator<=(const SecureInt& v) const { return get() <= v.get(); }
    bool operator>=(const SecureInt& v) const { return get() >= v.get(); }
    bool operator==(const SecureInt& v) const { return get() == v.get(); }
    bool operator!=(int v) const { return get() != v; }
    bool operator!=(const SecureInt& v) const { return get() != v.get(); }

    // Two's-complement wrap-around without signed overflow.
    static int add(int a, int b) { return wrap(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
    static int subtract(int a, int b) { return wrap(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
    static int multiply(int a, int b) { return wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
    static int divide(int a, int b);

private:
    static int wrap(uint32_t bits) { return static_cast<int>(bits); }  // modulo 2^32 since C++20, and in GCC

    int32_t m_stored;
};
