#pragma once

#include <string>
#include <variant>

namespace platform {

// One value crossing the Java boundary: an argument or a result of a static Java method.
// Only the kinds the game's calls use: int (I), boolean (Z), float (F), String
// (Ljava/lang/String;) and, for results, nothing (V). The constructors are explicit about the
// kind so that a text literal never turns into a boolean and a double never silently narrows.
class JavaValue {
public:
    enum class Kind { VOID, INT, BOOL, FLOAT, STRING };

    JavaValue() = default;  // nothing (a void result)
    JavaValue(int value) : m_value(value) {}
    JavaValue(bool value) : m_value(value) {}
    JavaValue(float value) : m_value(value) {}
    JavaValue(std::string value) : m_value(std::move(value)) {}
    JavaValue(const char* value) : m_value(std::string(value ? value : "")) {}
    JavaValue(double) = delete;
    JavaValue(long) = delete;
    JavaValue(unsigned) = delete;

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isVoid() const { return kind() == Kind::VOID; }

    // The value of the given kind; callers test `kind()` first.
    int asInt() const { return std::get<int>(m_value); }
    bool asBool() const { return std::get<bool>(m_value); }
    float asFloat() const { return std::get<float>(m_value); }
    const std::string& asString() const { return std::get<std::string>(m_value); }

    bool operator==(const JavaValue& other) const { return m_value == other.m_value; }
    bool operator!=(const JavaValue& other) const { return !(*this == other); }

    // For logs and test failures: 5, true, 1.5f, "text" or void.
    std::string describe() const;

private:
    std::variant<std::monostate, int, bool, float, std::string> m_value;
};

const char* kindName(JavaValue::Kind kind);

}  // namespace platform
