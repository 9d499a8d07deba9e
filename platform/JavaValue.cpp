/*
 * Turns Java values and their kinds into text for log lines. A new Kind needs a case in both
 * switches, and its place in the enum must match its place in the variant, because kind() is the
 * variant's index.
 */
#include "platform/JavaValue.h"

#include <sstream>

namespace platform {

std::string JavaValue::describe() const {
    std::ostringstream out;
    switch (kind()) {
        case Kind::VOID:
            out << "void";
            break;
        case Kind::INT:
            out << asInt();
            break;
        case Kind::BOOL:
            out << (asBool() ? "true" : "false");
            break;
        case Kind::FLOAT:
            out << asFloat() << "f";
            break;
        case Kind::STRING:
            out << '"' << asString() << '"';
            break;
    }
    return out.str();
}

const char* kindName(JavaValue::Kind kind) {
    switch (kind) {
        case JavaValue::Kind::VOID:
            return "void";
        case JavaValue::Kind::INT:
            return "int";
        case JavaValue::Kind::BOOL:
            return "boolean";
        case JavaValue::Kind::FLOAT:
            return "float";
        case JavaValue::Kind::STRING:
            return "String";
    }
    // Reached only by a number outside the enum, which would otherwise run off the end.
    return "?";
}

}  // namespace platform
