#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tools/localserver/Json.h"

namespace localserver {

// A command's member that is missing, of another type, or a value out of its range.
class BadParams : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a command's members with the types the requests carry; every getter throws BadParams
// naming the member when it is not what the request table says.
class Params {
public:
    explicit Params(const Json& input) : m_input(input) {}

    std::string text(const char* key) const;
    // A JSON number without fraction, within 32 bits.
    int64_t integer(const char* key) const;
    // An integer travelling as decimal text ("7").
    int64_t integerText(const char* key) const;
    // Base64 of UTF-8, decoded.
    std::string base64Text(const char* key) const;
    const Json& array(const char* key) const;
    const Json& object(const char* key) const;

    // The same checks on a value found inside a member (an array element, an object member).
    static int64_t integerValue(const Json& value, const std::string& where);

private:
    const Json& member(const char* key) const;

    const Json& m_input;
};

}  // namespace localserver
