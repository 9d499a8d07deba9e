/*
 * Parses JNI signature text into argument kinds and a result kind, and checks argument lists
 * against them. One position runs through the text: readType() moves it past each type it knows,
 * and anything else ends the parse with null.
 */
#include "platform/JniSignature.h"

namespace platform {

namespace {
constexpr const char* STRING_TYPE = "Ljava/lang/String;";

// Reads one type at `pos`; advances past it.
std::optional<JavaValue::Kind> readType(const std::string& text, std::size_t& pos, bool allowVoid) {
    // Catches a text that stops after the closing bracket, such as "(I)", where the result is
    // missing.
    if (pos >= text.size()) return std::nullopt;
    switch (text[pos]) {
        case 'I':
            ++pos;
            return JavaValue::Kind::INT;
        case 'Z':
            ++pos;
            return JavaValue::Kind::BOOL;
        case 'F':
            ++pos;
            return JavaValue::Kind::FLOAT;
        case 'V':
            // Void is a result only, so "(V)V" is refused.
            if (!allowVoid) return std::nullopt;
            ++pos;
            return JavaValue::Kind::VOID;
        case 'L':
            if (text.compare(pos, std::char_traits<char>::length(STRING_TYPE), STRING_TYPE) != 0)
                return std::nullopt;
            pos += std::char_traits<char>::length(STRING_TYPE);
            return JavaValue::Kind::STRING;
        default:
            return std::nullopt;
    }
}
}  // namespace

std::optional<JniSignature> JniSignature::parse(const std::string& text) {
    if (text.empty() || text[0] != '(') return std::nullopt;
    JniSignature signature;
    std::size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        auto kind = readType(text, pos, false);
        if (!kind) return std::nullopt;
        signature.arguments.push_back(*kind);
    }
    if (pos >= text.size()) return std::nullopt;  // no ')'
    ++pos;
    auto result = readType(text, pos, true);
    // The position must land exactly on the end, so "()II" is refused for its extra letter.
    if (!result || pos != text.size()) return std::nullopt;
    signature.result = *result;
    return signature;
}

bool JniSignature::accepts(const std::vector<JavaValue>& values) const {
    if (values.size() != arguments.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].kind() != arguments[i]) return false;
    return true;
}

}  // namespace platform
