/*
 * Turns the members of a command's JSON object into typed values, throwing BadParams as soon as
 * one does not fit. Every getter reaches its value through member, some by way of text, so
 * presence is checked before type, and type before range or encoding. array and object return
 * references into the input, which must outlive them.
 */
#include "tools/localserver/Params.h"

#include <limits>

#include "tools/localserver/Base64.h"
#include "tools/localserver/Utf8.h"

namespace localserver {

namespace {
std::string quoted(const std::string& key) {
    return "\"" + key + "\"";
}
}  // namespace

const Json& Params::member(const char* key) const {
    // The const operator[] needs an existing key, so contains has to come first.
    if (!m_input.is_object() || !m_input.contains(key))
        throw BadParams("member " + quoted(key) + " is missing");
    return m_input[key];
}

std::string Params::text(const char* key) const {
    const Json& value = member(key);
    if (!value.is_string()) throw BadParams("member " + quoted(key) + " is not a string");
    return value.get<std::string>();
}

int64_t Params::integerValue(const Json& value, const std::string& where) {
    if (!value.is_number_integer()) throw BadParams(where + " is not a whole number");
    // Checked before the signed conversion: 18446744073709551615 would turn into -1 there and pass
    // the range test below.
    if (value.is_number_unsigned() &&
        value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        throw BadParams(where + " is out of range");
    const int64_t n = value.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        throw BadParams(where + " is out of range");
    return n;
}

int64_t Params::integer(const char* key) const {
    return integerValue(member(key), "member " + quoted(key));
}

int64_t Params::integerText(const char* key) const {
    const std::string value = text(key);
    // Ten characters at most keep stoll from overflowing. A minus counts only in front of
    // something, so "-7" passes while "-" and "7-" fail. The range test is still needed:
    // "9999999999" has ten digits but exceeds 32 bits.
    bool digits = !value.empty() && value.size() <= 10;
    for (std::size_t i = 0; i < value.size() && digits; ++i)
        digits = (value[i] >= '0' && value[i] <= '9') || (i == 0 && value[i] == '-' && value.size() > 1);
    if (!digits) throw BadParams("member " + quoted(key) + " is not a number in decimal text");
    const long long n = std::stoll(value);
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        throw BadParams("member " + quoted(key) + " is out of range");
    return n;
}

std::string Params::base64Text(const char* key) const {
    const std::optional<std::string> decoded = Base64::decode(text(key));
    if (!decoded) throw BadParams("member " + quoted(key) + " is not base64");
    if (!Utf8::isValid(*decoded)) throw BadParams("member " + quoted(key) + " is not base64 of UTF-8");
    return *decoded;
}

const Json& Params::array(const char* key) const {
    const Json& value = member(key);
    if (!value.is_array()) throw BadParams("member " + quoted(key) + " is not a list");
    return value;
}

const Json& Params::object(const char* key) const {
    const Json& value = member(key);
    if (!value.is_object()) throw BadParams("member " + quoted(key) + " is not an object");
    return value;
}

}  // namespace localserver
