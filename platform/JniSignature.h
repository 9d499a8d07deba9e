#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/JavaValue.h"

namespace platform {

// A JNI method signature such as "(Ljava/lang/String;I)I", reduced to the kinds the game passes:
// I, Z, F and Ljava/lang/String; as arguments, and those or V as the result.
struct JniSignature {
    std::vector<JavaValue::Kind> arguments;
    JavaValue::Kind result = JavaValue::Kind::VOID;

    // Null for a malformed signature or one with a kind the bridge does not carry (long, double,
    // arrays, other classes).
    static std::optional<JniSignature> parse(const std::string& text);

    // Whether the values have exactly the argument kinds, in order.
    bool accepts(const std::vector<JavaValue>& values) const;
};

}  // namespace platform
